/*
 * Tests monkey_add_controller in a bare world holding an InputManager, the arrival node with its
 * animation graph and the stay node. TimedArrival wires these up, and its frames() sets the Space
 * key and steps the world. The test walks the graph through two presses, then lets the time run
 * out and checks that the nodes swap.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationGraph.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/World.h"
#include "game/play/InputManager.h"
#include "game/visitors/monkeys/monkey_add_controller.h"

namespace {

constexpr float kFrameTime = 1.0f / 60;

// The timed arrival alone: its node with a four-state graph a press moves on, and the stay
// node it hands over to.
struct TimedArrival {
  TimedArrival() {
    world.createNode("InputManager", nullptr, &scene).addComponent<InputManager>();
    // The first and third states loop until their trigger is set, so each waits for a press. The
    // second has no condition: it leaves by itself once its 0.5 s have played.
    const char* graph = R"({"entry": "game_monkey_add_01",
      "parameters": [{"name": "monkey_add_on", "type": "trigger"}, {"name": "monkey_add_off", "type": "trigger"}],
      "states": [{"name": "game_monkey_add_01", "length": 1, "loop": true}, {"name": "game_monkey_add_02", "length": 0.5},
                 {"name": "game_monkey_add_03", "length": 1, "loop": true}, {"name": "game_monkey_add_04", "length": 1, "loop": true}],
      "transitions": [
        {"from": "game_monkey_add_01", "to": "game_monkey_add_02", "conditions": [{"param": "monkey_add_on", "is": "set"}]},
        {"from": "game_monkey_add_02", "to": "game_monkey_add_03", "exitTime": 1},
        {"from": "game_monkey_add_03", "to": "game_monkey_add_04", "conditions": [{"param": "monkey_add_off", "is": "set"}]}]})";
    arrival.addComponent<engine::AnimationController>(
        engine::AnimationGraph::fromJson(graph, engine::AnimationSystem::of(world).hooks()));
    controller = &arrival.addComponent<monkey_add_controller>();
    controller->self = &arrival;
    controller->monkey = &stay;
    stay.setActive(false);
  }
  // Sets the key before each frame, so one call with held true is a single long press, which a
  // later call with false ends.
  void frames(float seconds, bool held) {
    for (float t = 0; t < seconds; t += kFrameTime) {
      world.input().setKey(engine::KeyCode::Space, held);
      world.frame(kFrameTime);
    }
  }
  std::string_view state() const { return arrival.getComponent<engine::AnimationController>()->currentStateName(); }

  // Must stay first: scene, arrival and stay are initialised from it in declaration order, before
  // the constructor body uses them.
  engine::World world;
  engine::Scene& scene = world.scenes().createScene("Main_Scene");
  engine::Node& arrival = world.createNode("game_monkey_add", nullptr, &scene);
  engine::Node& stay = world.createNode("game_monkey", nullptr, &scene);
  monkey_add_controller* controller = nullptr;
};

TEST(MonkeyTimedArrival, PressesMoveItsStatesOnAndItHandsOverAfterTenSeconds) {
  TimedArrival a;
  a.frames(0.5f, false);
  EXPECT_EQ(a.state(), "game_monkey_add_01") << "it waits for a press";
  a.frames(0.1f, true);
  a.frames(1, false);
  EXPECT_EQ(a.state(), "game_monkey_add_03");
  a.frames(0.1f, true);
  a.frames(0.1f, false);
  EXPECT_EQ(a.state(), "game_monkey_add_04");
  EXPECT_TRUE(a.arrival.activeSelf());
  EXPECT_FALSE(a.stay.activeSelf());
  // The calls above ran 0.5 + 0.1 + 1 + 0.1 + 0.1 = 1.8 s, so 8.5 more reach about 10.3 s, past
  // the ten.
  a.frames(8.5f, false);
  EXPECT_FALSE(a.arrival.activeSelf());
  EXPECT_TRUE(a.stay.activeSelf());
}

}  // namespace
