#pragma once
#include "engine/core/Math.h"

namespace engine {
class Node;
class World;
}  // namespace engine

class monkey_new_enter_controller;
class monkey_new_controller;

// The monkeys on the floor right of the mat: the arriving monkey (its node carries `arrival`),
// and the stay node "game_monkey" whose first child, "game_monkey_new_A_1" (carrying `nose`),
// takes the arriving monkey's place and stretches its nose with the button, followed by a
// second monkey that walks in beside it and hops with the dog's sit-ups.
namespace monkeys_scene {

inline constexpr const char* kArrivalGraph = "anim/game_monkey_add.json";
inline constexpr const char* kNoseMonkeyGraph = "anim/game_monkey_new_A.json";
inline constexpr const char* kFollowerGraph = "anim/game_monkey_B.json";
inline constexpr const char* kPuppet = "art/game_monkey.puppet.json";
inline constexpr const char* kNosePuppet = "art/game_monkey_nose.puppet.json";
inline constexpr int kOrder = 6;
inline constexpr engine::Vec3 kNoseMonkeyPlace{6.4f, -2.3f, 0};
inline constexpr engine::Vec3 kFollowerPlace{8.2f, -2.6f, 0};
// Big enough to read at a glance on a phone.
inline constexpr float kScale = 1.3f;

void build(engine::World& world, monkey_new_enter_controller& arrival, engine::Node& stay,
           monkey_new_controller& nose, engine::Node& dog);

}  // namespace monkeys_scene
