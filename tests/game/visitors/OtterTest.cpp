#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/MainSceneWorld.h"
#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/Sounds.h"
#include "game/services/Achievements.h"
#include "game/services/IAchievementsBackend.h"
#include "game/ui/UINoise.h"
#include "game/records/GameSession.h"
#include "game/records/GameUIStateShared.h"
#include "game/visitors/hukkin.h"
#include "game/visitors/otter/game_otter_closeup_controller.h"
#include "game/visitors/otter/otter_gauge.h"
#include "game/visitors/otter_controller.h"
#include "game/visitors/otter_pull_score.h"

namespace {

using engine::Node;

constexpr float kFrameTime = 1.0f / 60;

// An achievements service that is always ready and remembers what it was asked to unlock.
class RecordingAchievements : public IAchievementsBackend {
 public:
  std::vector<std::string> unlocked;
  bool initialized() const override { return true; }
  bool enabled() const override { return true; }
  void Init() override {}
  void UnlockAchievement(std::string_view id) override { unlocked.emplace_back(id); }
  void ClearAchievement(std::string_view) override {}
  bool IsAchievementUnlocked(std::string_view) const override { return false; }
  std::int32_t GetStat(std::string_view) const override { return 0; }
  void SetStat(std::string_view, std::int32_t) override {}
  void SetStat(std::string_view, float) override {}
  void ClearAll() override {}
};

std::filesystem::path scratchTrace() {
  static int next = 0;
  return std::filesystem::temp_directory_path() /
         ("crunchpup_otter_test_" + std::to_string(::getpid()) + "_" + std::to_string(next++) + ".jsonl");
}

// The real Main_Scene resumed at a count, unpaused, played with the Space key, its trace in a
// scratch file so a test can read the sounds played.
struct OtterWorld : scene_test::MainSceneWorld {
  explicit OtterWorld(std::int64_t sessionCount, OtterState phase = OtterState::Slap)
      : scene_test::MainSceneWorld(sessionCount, {}, /*renewSounds=*/true) {
    flags->isPaused = false;
    GameSession::otterState(phase);
    otterNode = named("game_otter");
    engine::Node& services = world.createNode("Achievements", nullptr, scene);
    services.setActive(false);
    services.addComponent<Achievements>().backend = &achievements;
    services.setActive(true);
    world.trace().open(tracePath.string());
  }
  ~OtterWorld() {
    world.trace().close();
    std::filesystem::remove(tracePath);
  }

  engine::AnimationController& otter() const { return *otterNode->getComponent<engine::AnimationController>(); }
  otter_controller& rules() const { return *otterNode->getComponent<otter_controller>(); }
  otter_gauge& gauge() const { return *otterNode->getComponent<otter_gauge>(); }
  otter_pull_score& pullScore() const { return *otterNode->getComponent<otter_pull_score>(); }
  std::string_view otterState() const { return otter().currentStateName(); }
  static std::int64_t count() { return GameSession::currentScore(); }

  void hold(bool held) { world.input().setKey(engine::KeyCode::Space, held); }
  void frame(float dt = kFrameTime) { world.frame(dt); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // One press: a frame with the button going down, then a frame with it up.
  void tap() {
    hold(true);
    frame();
    hold(false);
    frame();
  }
  template <class Done>
  bool runUntil(Done done, float seconds = 20) {
    for (float t = 0; t < seconds; t += kFrameTime) {
      frame();
      if (done()) return true;
    }
    return false;
  }
  // Brings the count to `value` through the pull score, in frames without game time, so that
  // nothing else moves.
  void setCount(std::int64_t value) {
    world.time().timeScale = 0;
    pullScore().cumulativePullCount += static_cast<double>(value - count());
    frame();
    frame();
  }
  // The one-shot clips the sound registry played since the last call.
  std::vector<std::string> takeOneShots() {
    world.trace().close();
    std::vector<std::string> clips;
    std::ifstream in(tracePath);
    for (std::string line; std::getline(in, line);) {
      const auto event = nlohmann::json::parse(line);
      if (event["ev"] == "sound" && event["op"] == "oneShot") clips.push_back(event["clip"]);
    }
    world.trace().open(tracePath.string());
    return clips;
  }

  RecordingAchievements achievements;
  std::filesystem::path tracePath = scratchTrace();
  Node* otterNode = nullptr;
};

// From count 200 the film (which ends at once without a picture) hands over to the close-up.
struct CloseupWorld : OtterWorld {
  CloseupWorld() : OtterWorld(200) {
    root = named("otter_closeup");
    closeup = named("game_otter_closeup")->getComponent<game_otter_closeup_controller>();
    runUntil([&] { return root->activeSelf(); }, 90);
  }
  std::string_view closeupState() const {
    return closeup->node().getComponent<engine::AnimationController>()->currentStateName();
  }
  Node* root = nullptr;
  game_otter_closeup_controller* closeup = nullptr;
};

TEST(OtterCloseup, PressesWhileTheOtterComesInAreNoSlaps) {
  CloseupWorld w;
  ASSERT_TRUE(w.root->activeSelf());
  ASSERT_EQ(w.closeupState(), "game_otter_closeup_in");
  w.tap();
  w.tap();
  EXPECT_EQ(w.closeup->slapCount, 0);
}

TEST(OtterCloseup, TheTenthSlapEndsItOnTheNextFrameAndTheStageGoesAutomatic) {
  CloseupWorld w;
  ASSERT_TRUE(w.runUntil([&] { return w.closeupState() == "game_otter_closeup_stay_L"; }));
  for (int slap = 1; slap <= 9; ++slap) {
    w.tap();
    EXPECT_EQ(w.closeup->slapCount, slap);
  }
  EXPECT_NE(w.closeupState(), "game_otter_closeup_stay_L") << "slapping moves between the cheeks";
  w.hold(true);
  w.frame();  // the tenth press
  EXPECT_EQ(w.closeup->slapCount, 10);
  EXPECT_TRUE(w.root->activeSelf());
  w.hold(false);
  w.frame();
  EXPECT_FALSE(w.root->activeSelf());
  EXPECT_TRUE(w.named("game_igaguri")->getComponent<hukkin>()->bool_automode);
  EXPECT_FALSE(w.named("game_melt")->activeSelf());
  EXPECT_EQ(GameSession::otterState(), OtterState::Slap) << "the otter stays behind to be slapped";
}

// The film at 200 leaves the film mix on as it hands over; the close-up and the pull after it
// are played on the stage and must be heard.
TEST(OtterCloseup, ShowingItBringsBackTheStageMixTheFilmLeftOff) {
  CloseupWorld w;
  ASSERT_TRUE(w.root->activeSelf());
  ASSERT_NE(GameUIStateShared::instance, nullptr);
  EXPECT_FALSE(GameUIStateShared::instance->isVideoPlaying);
  w.frame();
  EXPECT_FALSE(GameUIStateShared::instance->isVideoPlaying);
}

// After the close-up the otter waits in its slap phase: each press slaps it, cheek after cheek,
// and each slap is one more on the count, through its slap states' hooks.
TEST(OtterSlaps, EachPressIsOneSlapOnTheCount) {
  OtterWorld w(250);
  ASSERT_TRUE(w.runUntil([&] { return w.otterState() == "game_otter_03_00"; }));
  const std::int32_t before = w.rules().slapCount;
  const std::vector<std::string_view> expected = {"game_otter_04_00", "game_otter_05", "game_otter_04_00", "game_otter_05"};
  for (std::string_view state : expected) {
    w.tap();
    EXPECT_EQ(w.otterState(), state);
  }
  w.frames(30);
  EXPECT_EQ(w.rules().slapCount, before + 4) << "standing in a slap state adds nothing";
  EXPECT_GT(w.rules().timer_slap, 0.4f);
}

TEST(OtterSlaps, TheCountReachingThreeHundredStartsThePullFromTheSlapPose) {
  struct Case {
    const char* slapPose;
    const char* grab;
  };
  const Case cases[] = {{"game_otter_03_00", "game_otter_06_first"},
                        {"game_otter_04_00", "game_otter_06_first_b"},
                        {"game_otter_05", "game_otter_06_first"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slapPose);
    OtterWorld w(299);
    ASSERT_TRUE(w.runUntil([&] { return w.otterState() == "game_otter_03_00"; }));
    w.otter().play(c.slapPose);
    w.frame();
    EXPECT_EQ(GameSession::otterState(), OtterState::Slap);
    w.rules().slapCount += 1;  // the slap that reaches 300
    EXPECT_TRUE(w.runUntil([&] { return GameSession::otterState() == OtterState::Pull; }, 0.1f));
    w.frame();
    EXPECT_EQ(w.otterState(), c.grab);
    EXPECT_TRUE(w.runUntil([&] { return w.otterState() == "game_otter_06_00"; }));
  }
}

// A quick slap phase (time in the slap states) earns "otter_horny" when the count reaches 300.
TEST(OtterSlaps, AQuickSlapPhaseEarnsItsAchievementAtThreeHundred) {
  struct Case {
    float slapTime;  // before the frame that reaches 300
    bool earned;
  };
  for (const Case& c : {Case{13.9f, true}, Case{14.1f, false}}) {
    SCOPED_TRACE(c.slapTime);
    OtterWorld w(299);
    ASSERT_TRUE(w.runUntil([&] { return w.otterState() == "game_otter_03_00"; }));
    w.rules().slapCount += 1;
    w.frame();  // the schedule counts 300
    w.rules().timer_slap = c.slapTime;
    w.frame();
    ASSERT_EQ(GameSession::otterState(), OtterState::Pull);
    const auto& ids = w.achievements.unlocked;
    EXPECT_EQ(std::find(ids.begin(), ids.end(), "otter_horny") != ids.end(), c.earned);
  }
}

// A session resumed in its pull phase goes on pulling: the phase is the session's, and the
// gauge is live without passing through the change of phase.
struct PullWorld : OtterWorld {
  explicit PullWorld(std::int64_t count = 400) : OtterWorld(count, OtterState::Pull) {
    // Past the count that unlocks the strong pull anyway, it goes straight on to the strong one.
    runUntil([&] { return otterState() == "game_otter_06_00" || otterState() == "game_otter_06_00_2"; });
  }
};

TEST(OtterPull, ResumedInThePullPhaseTheOtterIsStuckAndTheGaugeLive) {
  PullWorld w;
  EXPECT_EQ(w.otterState(), "game_otter_06_00");
  EXPECT_EQ(GameSession::otterState(), OtterState::Pull);
  EXPECT_TRUE(w.gauge().enabled());
}

TEST(OtterPull, HoldingFillsTheTensionOverTheTugAndReleasingAtFullStretchEasesBack) {
  PullWorld w;
  w.hold(true);
  ASSERT_TRUE(w.runUntil([&] { return w.otterState() == "game_otter_07"; }, 1));
  const float tugLength = w.otter().currentStateInfo().length;
  float held = 0;
  while (w.otterState() == "game_otter_07" && held < 2 * tugLength) {
    w.frame();
    held += kFrameTime;
  }
  EXPECT_EQ(w.otterState(), "game_otter_07_end_boil");
  EXPECT_NEAR(held, tugLength, 3 * kFrameTime) << "the tension fills over the tug's length";
  EXPECT_FLOAT_EQ(w.rules().tension, 1);
  w.frames(10);
  EXPECT_FLOAT_EQ(w.rules().tension, 1) << "held at full stretch";

  w.hold(false);
  w.frame();
  w.frame();
  EXPECT_EQ(w.otterState(), "game_otter_07");
  EXPECT_NEAR(w.otter().normalizedTime(), 0.9f, 2 * kFrameTime / tugLength);
  EXPECT_TRUE(w.runUntil([&] { return w.otterState() != "game_otter_07"; }, 2 * tugLength));
  EXPECT_TRUE(w.otterState() == "game_otter_06_00" || w.otterState() == "game_otter_06_00_2") << w.otterState();
  EXPECT_FLOAT_EQ(w.rules().tension, 0);
}

// The spring follows the tension: soft back toward the start below half, then ever stiffer
// toward the pull's target, stiffer still in a strong pull past the speed-up count.
TEST(OtterPull, TheGaugeSpringFollowsTheTension) {
  struct Case {
    const char* state;
    float time;
    std::int64_t count;
    float stiffness;
    float target;
  };
  const Case cases[] = {
      {"game_otter_07", 0.25f, 400, 10, 0},     {"game_otter_07", 0.5f, 400, 0, 0},
      {"game_otter_07", 0.75f, 400, 0.1f, 90},  {"game_otter_07_end_boil", 0, 400, 0.2f, 90},
      {"game_otter_09", 0.75f, 1500, 2.1f, 120}, {"game_otter_10", 0, 1500, 4.2f, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.time));
    PullWorld w(c.count);
    w.hold(true);
    w.otter().play(c.state, 0, c.time);
    w.frame();
    // Frames without game time read the tension straight from the pose.
    w.setCount(c.count);
    EXPECT_NEAR(w.gauge().spring.spring, c.stiffness, 1e-4f);
    EXPECT_FLOAT_EQ(w.gauge().target, c.target);
  }
}

TEST(OtterPull, TheOverdriveIsHowFarTheGaugeIsPastItsTop) {
  struct Case {
    float value;
    float overdrive;
  };
  for (const Case& c : {Case{100, 0}, Case{90, 0}, Case{105, 0.5f}, Case{110, 1}, Case{130, 1}}) {
    SCOPED_TRACE(c.value);
    PullWorld w;
    ASSERT_FLOAT_EQ(w.gauge().max, 100);
    w.world.time().timeScale = 0;
    w.gauge().springState = {c.value, c.value, 0, c.value, 0};
    w.frame();  // the gauge reads its new value after the rules have run
    w.frame();
    EXPECT_FLOAT_EQ(w.rules().overdrive, c.overdrive);
  }
}

// Every movement of the gauge scores its travel, up and down alike.
TEST(OtterPull, TheGaugesTravelBothWaysIsScored) {
  PullWorld w;
  const double before = w.pullScore().cumulativePullCount;
  w.world.time().timeScale = 0;
  for (float value : {30.0f, 90.0f, 40.0f, 0.0f}) {
    w.gauge().springState = {value, value, 0, value, 0};
    w.frame();
  }
  EXPECT_NEAR(w.pullScore().cumulativePullCount - before, 180, 1e-3);
}

// The strong pull is earned by the pull score but only taken on a release, so a pull held
// through the moment it is earned goes on as it was.
TEST(OtterPull, TheStrongPullUnlocksOnlyOnAFrameWithTheButtonUp) {
  PullWorld w;
  w.hold(true);
  ASSERT_TRUE(w.runUntil([&] { return w.otterState() == "game_otter_07_end_boil"; }));
  w.pullScore().cumulativePullCount = w.rules().targetForStrongPull + 1;
  w.frames(20);
  EXPECT_FALSE(w.rules().strongUnlocked);
  w.hold(false);
  w.frame();
  EXPECT_TRUE(w.rules().strongUnlocked);
  ASSERT_TRUE(w.runUntil([&] { return w.otterState() == "game_otter_06_00_2"; }, 3));
  w.hold(true);
  ASSERT_TRUE(w.runUntil([&] { return w.otterState() == "game_otter_09"; }, 1));
  EXPECT_TRUE(w.rules().isPullingStrongly);
}

// The last pull: in the strong pull at full stretch, a gauge in full overdrive pulls the otter
// out, freezes the gauge, and ends the session's play with the end film.
TEST(OtterPull, AFullOverdriveAtFullStretchPullsTheOtterOutAndEndsThePlay) {
  PullWorld w;
  w.rules().strongUnlocked = true;
  ASSERT_TRUE(w.runUntil([&] { return w.otterState() == "game_otter_06_00_2"; }, 2));
  w.hold(true);
  ASSERT_TRUE(w.runUntil([&] { return w.otterState() == "game_otter_10"; }, 5));
  EXPECT_EQ(GameSession::gameScene(), GameScene::Game);
  ASSERT_TRUE(w.runUntil([&] { return w.otterState() == "game_otter_12"; }, 60)) << "the strong pull's spring drives the gauge past its top";
  EXPECT_GE(w.rules().overdrive, 1);
  EXPECT_FALSE(w.gauge().enabled());
  const float frozen = w.gauge().value();
  w.frame();
  EXPECT_EQ(GameSession::gameScene(), GameScene::EndVideo);
  EXPECT_FLOAT_EQ(w.gauge().value(), frozen);
}

// The ticks of the count in a strong pull: the highest digit that changed, and the plain tick
// no more often than every 0.05 s.
TEST(OtterPullSounds, TheCountTicksByTheHighestDigitThatChanged) {
  struct Case {
    std::int64_t from;
    int rise;
    const char* tick;  // empty: none
  };
  const Case cases[] = {{1999, 4, "score_1000"}, {1890, 10, "score_100"}, {1985, 6, "score_10"},
                        {1991, 1, "score_1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    PullWorld w(c.from);
    w.rules().strongUnlocked = true;
    ASSERT_TRUE(w.runUntil([&] { return w.otterState() == "game_otter_06_00_2"; }, 2));
    w.setCount(c.from);
    // A moment later than any tick of getting there, with the gauge and the count at rest.
    w.world.time().timeScale = 1;
    w.frames(4);
    w.setCount(c.from);
    ASSERT_EQ(OtterWorld::count(), c.from);
    w.takeOneShots();
    w.pullScore().cumulativePullCount += c.rise;
    w.frame();
    w.frame();
    std::vector<std::string> ticks;
    for (const std::string& clip : w.takeOneShots())
      if (clip.rfind("score_", 0) == 0) ticks.push_back(clip);
    EXPECT_EQ(ticks, std::vector<std::string>{c.tick});
  }
}

TEST(OtterPullSounds, NoTicksWithoutAStrongPull) {
  PullWorld w(491);
  w.setCount(491);
  w.takeOneShots();
  w.pullScore().cumulativePullCount += 5;
  w.frame();
  w.frame();
  for (const std::string& clip : w.takeOneShots()) EXPECT_NE(clip.rfind("score_", 0), 0u) << clip;
}

// The pull's loops: the hum follows the gauge within its range, the whine the tension, and
// the whine climbs with the overdrive.
TEST(OtterPullSounds, TheLoopsFollowTheGaugeAndTheTension) {
  PullWorld w;
  w.hold(true);
  w.otter().play("game_otter_07", 0, 0.5f);
  w.frame();
  w.world.time().timeScale = 0;
  w.gauge().springState = {102.5f, 102.5f, 0, 102.5f, 0};  // a quarter of the way into overdrive
  w.frames(3);
  const engine::AudioSource& whine = Sounds::Get(SoundEvent::otter_pull_loop_tension);
  EXPECT_TRUE(whine.isPlaying());
  EXPECT_NEAR(whine.pitch, 0.2f + 0.8f * 0.5f + 2 * 0.25f, 1e-4f);
  EXPECT_NEAR(whine.volume, 0.5f, 1e-4f);
  const engine::AudioSource& hum = Sounds::Get(SoundEvent::otter_pull_loop);
  EXPECT_TRUE(hum.isPlaying());
  EXPECT_FLOAT_EQ(hum.pitch, 1.3f);

  w.world.time().timeScale = 1;  // let go: the tension runs out and the otter sinks back
  w.hold(false);
  ASSERT_TRUE(w.runUntil([&] { return w.otterState() != "game_otter_07"; }, 2));
  w.world.time().timeScale = 0;
  w.gauge().springState = {0, 0, 0, 0, 0};  // the gauge at its minimum
  w.frames(3);
  EXPECT_FALSE(hum.isPlaying());
  EXPECT_FALSE(whine.isPlaying());
}

// The gauge on the play screen shows only while the otter is pulled, pops up with its sound
// once as a pull begins, and fills to the gauge's value over its maximum.
TEST(OtterGaugeWidget, ShowsWhilePulledAndPopsUpOnce) {
  OtterWorld w(299);
  const Node& widget = *w.named("UIOtterGauge");
  const auto& group = *widget.getComponent<engine::ui::CanvasGroup>();
  ASSERT_TRUE(w.runUntil([&] { return w.otterState() == "game_otter_03_00"; }));
  EXPECT_FLOAT_EQ(group.alpha, 0) << "hidden in the slap phase";
  w.takeOneShots();
  w.rules().slapCount += 1;
  ASSERT_TRUE(w.runUntil([&] { return w.otterState() == "game_otter_06_00"; }, 2));
  w.frame();
  EXPECT_FLOAT_EQ(group.alpha, 1);
  w.hold(true);
  ASSERT_TRUE(w.runUntil([&] { return w.otterState() == "game_otter_07"; }, 1));
  w.frames(90);  // past half the tension the gauge rises
  int pops = 0;
  for (const std::string& clip : w.takeOneShots()) pops += clip == "otter_show_gauge";
  EXPECT_EQ(pops, 1) << "moving on from stuck to the tug is the same pull";
  const auto& fill = *w.named("Fill")->getComponent<engine::ui::RectTransform>();
  EXPECT_NEAR(fill.anchorMax.y, w.gauge().value() / w.gauge().max, 1e-4f);
  EXPECT_GT(fill.anchorMax.y, 0);
}

// The gauge trembles with the overdrive, fully from a fifth of it on.
TEST(OtterGaugeWidget, TremblesWithTheOverdrive) {
  struct Case {
    float value;
    float fade;
  };
  for (const Case& c : {Case{100, 0}, Case{101, 0.5f}, Case{102, 1}, Case{108, 1}}) {
    SCOPED_TRACE(c.value);
    PullWorld w;
    w.world.time().timeScale = 0;
    w.gauge().springState = {c.value, c.value, 0, c.value, 0};
    w.frames(3);
    EXPECT_NEAR(w.named("Shake")->getComponent<UINoise>()->fade, c.fade, 1e-4f);
  }
}

}  // namespace
