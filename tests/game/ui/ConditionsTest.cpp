// Conditions narrowing a node's IsActive in a frame, and the activators applying it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "game/play/GamePlatform.h"
#include "game/records/GameSession.h"
#include "game/records/GameUIStateShared.h"
#include "game/records/Progress.h"
#include "game/records/RecordWorld.h"
#include "game/records/Settings.h"
#include "game/ui/ActivateCanvasGroup.h"
#include "game/ui/ActivateIfFinishCountInRange.h"
#include "game/ui/ActivateOnPlatforms.h"
#include "game/ui/ActivateTargetObject.h"
#include "game/ui/ActivateWithDelay.h"
#include "game/ui/ActivateWithExhibitionMode.h"
#include "game/ui/ActivateWithScore.h"
#include "game/ui/IsActive.h"
#include "game/ui/UIHighscoreGroup.h"

namespace {

// Holder and target are switched off while conditions are being added, so nothing is evaluated
// half built. Both nodes are members with initializers and so exist before the constructor body
// uses them.
struct ConditionWorld : testing_records::RecordWorld {
  ConditionWorld() {
    addAll();
    world.createNode("Flags", nullptr, &scene).addComponent<GameUIStateShared>();
    platform = &world.createNode("GamePlatform", nullptr, &scene).addComponent<GamePlatform>();
    // Fixed, so the platform cases don't depend on the machine the tests run on.
    platform->platform = engine::RuntimePlatform::LinuxPlayer;
    target.setActive(false);
    holder.setActive(false);
    holder.addComponent<IsActive>();
  }
  // Activates the holder with its conditions; the target then follows.
  void start() {
    // Added after the conditions, and only then is the holder activated: the activator applies the
    // result that the conditions have narrowed.
    holder.addComponent<ActivateTargetObject>().targetObject = &target;
    holder.setActive(true);
  }
  void frame(float dt = 1.0f / 60) { world.frame(dt); }
  bool shown() const { return target.activeSelf(); }

  GamePlatform* platform = nullptr;
  engine::Node& target = world.createNode("Target", nullptr, &scene);
  engine::Node& holder = world.createNode("Holder", nullptr, &scene);
};

// Each case gets a world of its own, so its records don't reach the next. The range includes both
// ends, and an unset max leaves it open upwards, as 40 shows. A session that is over counts as a
// finish: 1 stored plus 1 makes 2 and fits 2..2. The score has to match exactly, so 101 fails for
// 100.
TEST(ConditionsTest, EachConditionShowsTheTargetExactlyWhileItHolds) {
  struct Case {
    const char* name;
    std::function<void(engine::Node&)> add;
    std::function<void(ConditionWorld&)> make;
    bool shown;
  } cases[] = {
      {"no condition: always", [](engine::Node&) {}, [](ConditionWorld&) {}, true},
      {"finish count 2..2 at 2", [](engine::Node& n) { auto& c = n.addComponent<ActivateIfFinishCountInRange>(); c.min = c.max = 2; },
       [](ConditionWorld&) { Progress::numOfFinish(2); }, true},
      {"finish count 2..2 at 3", [](engine::Node& n) { auto& c = n.addComponent<ActivateIfFinishCountInRange>(); c.min = c.max = 2; },
       [](ConditionWorld&) { Progress::numOfFinish(3); }, false},
      {"finish count 2..2 at 1 with the session over", [](engine::Node& n) { auto& c = n.addComponent<ActivateIfFinishCountInRange>(); c.min = c.max = 2; },
       [](ConditionWorld&) { Progress::numOfFinish(1); GameSession::gameScene(GameScene::EndScore); }, true},
      {"finish count from 2 at 40", [](engine::Node& n) { n.addComponent<ActivateIfFinishCountInRange>().min = 2; },
       [](ConditionWorld&) { Progress::numOfFinish(40); }, true},
      {"finish count from 2 at 1", [](engine::Node& n) { n.addComponent<ActivateIfFinishCountInRange>().min = 2; },
       [](ConditionWorld&) { Progress::numOfFinish(1); }, false},
      {"score 100 at 100", [](engine::Node& n) { n.addComponent<ActivateWithScore>().score = 100; },
       [](ConditionWorld&) { GameSession::currentScore(100); }, true},
      {"score 100 at 101", [](engine::Node& n) { n.addComponent<ActivateWithScore>().score = 100; },
       [](ConditionWorld&) { GameSession::currentScore(101); }, false},
      {"exhibition wanted and on", [](engine::Node& n) { n.addComponent<ActivateWithExhibitionMode>().exhibitionModeEnabled = true; },
       [](ConditionWorld&) { Settings::exhibitionMode(true); }, true},
      {"exhibition wanted and off", [](engine::Node& n) { n.addComponent<ActivateWithExhibitionMode>().exhibitionModeEnabled = true; },
       [](ConditionWorld&) {}, false},
      {"a listed platform", [](engine::Node& n) { n.addComponent<ActivateOnPlatforms>().platforms = {engine::RuntimePlatform::Android}; },
       [](ConditionWorld& w) { w.platform->platform = engine::RuntimePlatform::Android; }, true},
      {"an unlisted platform", [](engine::Node& n) { n.addComponent<ActivateOnPlatforms>().platforms = {engine::RuntimePlatform::Android}; },
       [](ConditionWorld&) {}, false},
      {"two conditions, one false", [](engine::Node& n) {
         // A wanted score of 0 fits a session without points, so it is the exhibition condition,
         // with the setting left off, that hides the target. One false condition outweighs the
         // others.
         n.addComponent<ActivateWithScore>().score = 0;
         n.addComponent<ActivateWithExhibitionMode>().exhibitionModeEnabled = true;
       }, [](ConditionWorld&) {}, false},
  };
  for (const Case& c : cases) {
    ConditionWorld w;
    // The records are set before the holder starts, so the conditions find them at their first
    // evaluation.
    c.make(w);
    c.add(w.holder);
    w.start();
    w.frame();
    EXPECT_EQ(w.shown(), c.shown) << c.name;
  }
}

// The delay is 0.5 s. After 20 frames of 0.02 s, 0.4 s have passed and the first state still
// holds; 10 more make 0.6 s and it flips. Neither check sits on the limit itself, where summed
// float steps could go either way.
TEST(ConditionsTest, ADelayCountsUnscaledTimeFromEnablingAndInverseShowsOnlyBeforeIt) {
  for (const bool inverse : {false, true}) {
    SCOPED_TRACE(inverse ? "inverse" : "plain");
    ConditionWorld w;
    // With a scale of 0 scaled time stands still, so a delay that used it would never end and the
    // later checks would fail.
    w.world.time().timeScale = 0;  // paused: the clock goes on
    auto& delay = w.holder.addComponent<ActivateWithDelay>();
    delay.delay = 0.5f;
    delay.inverse = inverse;
    w.start();
    // No frame has run yet, so the state must already be applied when the holder is enabled.
    // Otherwise the target would show wrongly for a frame.
    EXPECT_EQ(w.shown(), inverse);
    for (int i = 0; i < 20; ++i) w.frame(0.02f);  // 0.4 s
    EXPECT_EQ(w.shown(), inverse);
    for (int i = 0; i < 10; ++i) w.frame(0.02f);  // 0.6 s
    EXPECT_EQ(w.shown(), !inverse);
    w.holder.setActive(false);  // enabling again restarts the clock
    // Again without a frame in between: the old 0.6 s must not carry over, so the first state is
    // back at once.
    w.holder.setActive(true);
    EXPECT_EQ(w.shown(), inverse);
  }
}

// The count has to be above the best: 11 beats 10, while 10 against 10 doesn't. With 4 finishes
// even 500 against 10 stays hidden, and with 9 finishes a count of 1 is enough to beat a best of
// 0.
TEST(ConditionsTest, TheNewBestMarkerShowsFromTheFifthFinishWhileTheCountBeatsTheBest) {
  struct Case {
    std::int32_t finishes;
    std::int64_t best, count;
    bool shown;
  } cases[] = {{5, 10, 11, true}, {5, 10, 10, false}, {4, 10, 500, false}, {9, 0, 1, true}};
  for (const Case& c : cases) {
    ConditionWorld w;
    // On in all cases, so that a hidden marker is due to the finishes or the counts and not to
    // this flag.
    GameUIStateShared::instance->showHighScoreText = true;
    Progress::numOfFinish(c.finishes);
    Progress::bestSessionScore(c.best);
    GameSession::currentScore(c.count);
    auto& group = w.holder.addComponent<engine::ui::CanvasGroup>();
    w.holder.addComponent<UIHighscoreGroup>();
    // Comes after the condition, as in ConditionWorld::start, and works on the CanvasGroup of the
    // same node instead of switching another node.
    w.holder.addComponent<ActivateCanvasGroup>();
    w.holder.setActive(true);
    w.frame();
    // The group is either fully visible or fully transparent, so exact comparison works. It must
    // also stop taking input while hidden, because a transparent group could otherwise still be
    // used.
    EXPECT_EQ(group.alpha, c.shown ? 1.0f : 0.0f) << c.finishes << " " << c.best << " " << c.count;
    EXPECT_EQ(group.interactable, c.shown);
  }
}

}  // namespace
