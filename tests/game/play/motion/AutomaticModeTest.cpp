// Automatic mode's sprite order, the automatic sit-up achievement and the half sit-up voice.
#include "MotionTestKit.h"
#include "game/play/achievement_automatic_situps.h"
#include "game/play/hukkin_OrderAdjust_inAutomaticMode.h"
#include "game/play/voice_halfSitup.h"

namespace motion_test {
namespace {

// The counter is created by its member initializer, after the MotionWorld base is complete and
// before the constructor body runs. The motion component is switched off so that the count holds
// what a test writes into it.
struct AchievementWorld : MotionWorld {
  AchievementWorld() { motion->setEnabled(false); }
  achievement_automatic_situps& counter = node("achievements").addComponent<achievement_automatic_situps>();
};

// Counts lines that equal the text as a whole, not lines that merely contain it.
int linesSaying(const sound_test::LogCapture& log, std::string_view text) {
  return static_cast<int>(std::count(log.lines.begin(), log.lines.end(), text));
}

TEST(AutomaticSitups, FiftyInARowWithoutAPressUnlockOnEveryFrame) {
  AchievementWorld m;
  ASSERT_EQ(achievement_automatic_situps::instance, &m.counter);
  // One below the threshold: 49 unlocks nothing, 50 does.
  m.counter.autoSitupsCount = 49;
  m.frame();
  EXPECT_TRUE(m.takeAchievements().empty());
  m.counter.autoSitupsCount = 50;
  // The count is compared in each frame and stays at 50, so three frames give three unlocks and
  // three log lines.
  m.frame(3);
  EXPECT_EQ(m.takeAchievements(), (std::vector<std::string>{"automatic_situps", "automatic_situps", "automatic_situps"}));
  EXPECT_EQ(linesSaying(m.log, "automatic_situps_50"), 3);
  EXPECT_EQ(m.counter.autoSitupsCount, 50) << "unlocking does not reset the count";
}

TEST(AutomaticSitups, OnlyANewPressStartsTheCountAgain) {
  AchievementWorld m;
  m.counter.autoSitupsCount = 49;
  // The press is new in the next frame and sends the count from 49 to 0. After that the button is
  // merely held, so the 50 written below survives two frames and unlocks once in each.
  m.hold(true);
  m.frame();
  EXPECT_EQ(m.counter.autoSitupsCount, 0);
  m.counter.autoSitupsCount = 50;
  m.frame(2);  // still held
  EXPECT_EQ(m.counter.autoSitupsCount, 50);
  EXPECT_EQ(m.takeAchievements().size(), 2u);
}

TEST(AutomaticSitups, TheFirstLiveInstanceStaysTheOneTheHookRaises) {
  AchievementWorld m;
  auto& second = m.node("second").addComponent<achievement_automatic_situps>();
  second.autoSitupsCount = 7;
  EXPECT_EQ(achievement_automatic_situps::instance, &m.counter);
  // The second instance is still alive but does not move up when the first one goes. The place
  // stays empty until another instance is created, which here is the third.
  m.world.destroy(m.counter.node());
  m.frame();
  EXPECT_EQ(achievement_automatic_situps::instance, nullptr);
  auto& third = m.node("third").addComponent<achievement_automatic_situps>();
  EXPECT_EQ(achievement_automatic_situps::instance, &third);
}

TEST(AutomaticSpriteOrder, StaysOffUntilEnabledThenFollowsTheAutomaticElephantPhases) {
  MotionWorld m;
  m.motion->setEnabled(false);
  auto& adjust = m.dog.addComponent<hukkin_OrderAdjust_inAutomaticMode>();
  EXPECT_FALSE(adjust.enabled());
  // The component is disabled when it comes from addComponent(), so it has to be switched on
  // before it follows the states.
  adjust.setEnabled(true);
  // The last two rows expect 4 for different reasons: one is an elephant phase outside automatic
  // mode, the other an automatic state outside the elephant phases. They come after the raised
  // orders, so they also show that the sprite is put back and does not keep 7 or 8.
  const std::pair<std::string_view, int> cases[] = {{"hukkin_ele_loop_auto", 8},
                                                    {"hukkin_honban_2-1_ele_transition_auto", 8},
                                                    {"hukkin_honban_2-1_ele_exhaling_autoMode", 8},
                                                    {"hukkin_honban_2-1_ele_loop_strong_auto", 7},
                                                    {"hukkin_honban_2-1_ele_loop", 4},
                                                    {"stay_auto", 4}};
  for (const auto& [state, order] : cases) {
    m.put(state);
    m.frame();
    EXPECT_EQ(m.sprite->sortingOrder, order) << state;
  }
}

// Each path entry is a state and the time within it, held for one frame. The limit has to be
// exceeded: 0.55 gives no voice, 0.56 gives one.
TEST(HalfSitupVoice, SoundsOnceEachTimeARisePassesFiftyFivePercent) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string_view, float>> path;
    int voices;
  };
  // Staying above the limit does not repeat the voice, so 0.3, 0.6, 0.9 gives one. Falling below
  // it allows another, so 0.56, 0.5, 0.56 gives two. A rest in "stay" between two rises to 0.6
  // also gives two, while the same path through the automatic states gives one.
  const Case cases[] = {
      {"one rise", {{"hukkin_honban_2-1", 0.3f}, {"hukkin_honban_2-1", 0.6f}, {"hukkin_honban_2-1", 0.9f}}, 1},
      {"at 55 % exactly", {{"game_girl_hukkin_02-1_ke1", 0.55f}}, 0},
      {"dropped back and raised again",
       {{"game_dog_ke1_honban_2-1", 0.56f}, {"game_dog_ke1_honban_2-1", 0.5f}, {"game_dog_ke1_honban_2-1", 0.56f}},
       2},
      {"through the top and a rest", {{"hukkin_honban_2-1_auto", 0.6f}, {"stay_auto", 0}, {"hukkin_honban_2-1_auto", 0.6f}}, 1},
      {"after a rest", {{"hukkin_honban_2-1", 0.6f}, {"stay", 0}, {"hukkin_honban_2-1", 0.6f}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, so that a voice already sounded in one path cannot affect the
    // next.
    MotionWorld m;
    m.motion->setEnabled(false);
    m.dog.addComponent<voice_halfSitup>();
    // Discards sounds recorded during the setup, so that only those of the path are counted.
    m.takeOneShots();
    for (const auto& [state, time] : c.path) {
      m.put(state, time);
      m.frame();
    }
    const auto sounds = m.takeOneShots();
    // Other sounds may be in the list; only entries equal to this one count as the voice.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "hukkin_voice_normal 1.0"), c.voices);
  }
}

}  // namespace
}  // namespace motion_test
