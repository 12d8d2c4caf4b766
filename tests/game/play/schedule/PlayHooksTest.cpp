/*
 * Checks what the animation hooks do when a state that carries them is entered or left. A small
 * graph puts each hook on a named state, and a separate carrier node plays that graph, so the
 * dog's own animation is not involved. The first test walks a table of hooks with a visible effect
 * and looks for it twice, after entering and after leaving; the second runs the remaining hooks
 * and checks that the count stays put.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScheduleWorld.h"

using schedule_test::ScheduleWorld;

namespace {

// Every hook class the animation data may name, with the state that carries it in the test
// graph; the graph loads only when all are registered.
const PlaceholderGraph kSignals{
    "signals",
    {"idle", "situp", "bear", "sheep", "turtle", "monkey", "quiet"},
    {},
    {"monkey_in", "monkey_out"},
    {},
    {{"situp", "autoSitups_counter"},
     {"bear", "hukkin_auto_activeBear"},
     {"sheep", "hukkin_stay_auto"},
     {"turtle", "auto_debug_turtle_on"},
     {"monkey", "monkey_controller_trigger"},
     {"quiet", "stay_counter"},
     {"quiet", "hotoke_aura"},
     {"quiet", "ke1_counter"},
     {"quiet", "ke2_counter"},
     {"quiet", "bear_counter"},
     {"quiet", "hukkin_honban_2_1_controller"}}};

// One row per hook. `before` prepares what the hook needs and may be empty; `happened` only reads
// the effect, since it is called both after entering and after leaving.
struct Signal {
  const char* state;
  bool onLeaving;  // the hook acts when its state is left, else when it is entered
  std::function<void(ScheduleWorld&, engine::AnimationController&)> before;
  std::function<bool(ScheduleWorld&, engine::AnimationController&)> happened;
};

TEST(PlayHooks, SignalHooksActOnEnteringOrLeavingTheirState) {
  const Signal signals[] = {
      {"situp", false, {}, [](ScheduleWorld&, engine::AnimationController&) {
         // Holds at both checks only if leaving the state does not count a second time.
         return achievement_automatic_situps::instance->autoSitupsCount == 1;
       }},
      {"bear", false, [](ScheduleWorld& w, engine::AnimationController&) { w.bear->setActive(true); },
       [](ScheduleWorld& w, engine::AnimationController&) { return w.bear->getComponent<bear_controller>()->hukkin_bool; }},
      {"sheep", true, [](ScheduleWorld& w, engine::AnimationController&) { w.sheepB->setActive(true); },
       [](ScheduleWorld& w, engine::AnimationController&) {
         return ScheduleWorld::animOf(w.sheepB)->isTriggerSet("hitsuji_auto_trigger");
       }},
      {"turtle", true, [](ScheduleWorld& w, engine::AnimationController&) { w.turtle->node().setActive(true); },
       [](ScheduleWorld& w, engine::AnimationController&) { return w.turtle->currentStateName() == "turtle_auto_stay"; }},
      {"monkey", false,
       [](ScheduleWorld&, engine::AnimationController& a) {
         // Both triggers are set first because this hook's effect is to clear them; unset ones
         // would pass without it.
         a.setTrigger("monkey_in");
         a.setTrigger("monkey_out");
       },
       [](ScheduleWorld&, engine::AnimationController& a) {
         return !a.isTriggerSet("monkey_in") && !a.isTriggerSet("monkey_out");
       }},
  };
  for (const Signal& s : signals) {
    SCOPED_TRACE(s.state);
    // A new world for each row keeps counters, triggers and shown nodes of one hook from reaching
    // the next.
    ScheduleWorld w;
    auto& carrier = w.world.createNode("carrier", nullptr, &w.scene)
                        .addComponent<engine::AnimationController>(
                            kSignals.load(engine::AnimationSystem::of(w.world).hooks()));
    // Calling an empty std::function throws, and the "situp" row has no preparation.
    if (s.before) s.before(w, carrier);
    carrier.play(s.state, 0, 0);
    w.frames(2);
    // A hook for entering must have acted by now and one for leaving must not, so acting too early
    // fails here.
    EXPECT_EQ(s.happened(w, carrier), !s.onLeaving) << "entered";
    carrier.play("idle", 0, 0);
    w.frames(2);
    EXPECT_TRUE(s.happened(w, carrier)) << "after leaving";
  }
}

TEST(PlayHooks, HooksWithoutEffectChangeNothingTheScheduleReads) {
  ScheduleWorld w;
  auto& carrier = w.world.createNode("carrier", nullptr, &w.scene)
                      .addComponent<engine::AnimationController>(kSignals.load(engine::AnimationSystem::of(w.world).hooks()));
  // Six hooks sit on "quiet", so one entry and one leaving run them all.
  carrier.play("quiet", 0, 0);
  w.frames(2);
  carrier.play("idle", 0, 0);
  w.frames(2);
  EXPECT_EQ(w.count(), 0);
}

}  // namespace
