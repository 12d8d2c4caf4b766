#pragma once

namespace engine {
class Node;
class World;
}  // namespace engine

class dogVision_controller;

// The dog vision under its root "dogVision_all" (outside the zoomed picture, over it): the view
// through the dog's eyes with its own rise, the breathing loop, the blinking eye icon, and the
// figures the controller shows by the count (girl, sheep, dog, dogko, gorilla), each hidden
// until then.
namespace dog_vision_scene {

inline constexpr const char* kGraph = "anim/dogVision.json";
inline constexpr const char* kDogkoGraph = "anim/dogVision_dogko.json";
inline constexpr const char* kRoomPuppet = "art/dogVision_room.puppet.json";
inline constexpr const char* kViewPuppet = "art/dogVision.puppet.json";
inline constexpr const char* kFiguresPuppet = "art/dogVision_figures.puppet.json";
inline constexpr const char* kIconPuppet = "art/dogVision_icon.puppet.json";
// Over everything in the picture.
inline constexpr int kViewOrder = 60;

void build(engine::World& world, dogVision_controller& vision);

}  // namespace dog_vision_scene
