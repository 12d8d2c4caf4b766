#pragma once
#include <cstdint>

namespace engine {
class Node;
class World;
}  // namespace engine

// The picture's stage and the dog's looks, drawn from the puppets in content/art.
namespace stage_art {

// Below the content folder.
inline constexpr const char* kRoomPuppet = "art/stage_room.puppet.json";
inline constexpr const char* kMatPuppet = "art/stage_mat.puppet.json";
inline constexpr const char* kDogPuppet = "art/game_igaguri.puppet.json";
inline constexpr const char* kDogStateMap = "anim/game_igaguri.clips.json";

inline constexpr const char* kCameraName = "Main Camera";
// The 19.2 x 10.8 stage on a 16:9 screen.
inline constexpr float kOrthographicSize = 5.4f;
// Behind every character (the dog draws at 4, 7 or 8, the visitors at 0 and above).
inline constexpr int kRoomOrder = -100;
inline constexpr int kMatOrder = -90;
// The bars round the picture on a screen of another shape, the stage's and the films' alike: a
// shade of the wall, so they read as a frame around the room and the count and buttons drawn
// over them keep their contrast.
inline constexpr std::uint32_t kBarsColor = 0xE9D8BC;

// The stage's sorting layers, bottom first: the room and its characters on "Default", and
// above them "Views", the pictures that take over the whole stage (the otter's close-up), so
// no character's order can climb over them.
inline constexpr const char* kViewsLayer = "Views";

}  // namespace stage_art

// Names the stage's sorting layers (above); naming them again changes nothing.
void nameSortingLayers(engine::World& world);

// Adds the room ("stage_room") and the mat ("stage_mat") under `parent`, so they zoom with the
// picture, and the stage camera at the root of parent's scene, so the zoom moves the picture
// and not the view.
void buildStage(engine::World& world, engine::Node& parent);

// Draws the dog's node with its puppet, each state through the clip and look that the dog's
// graph names for it; uses the node's SpriteRenderer, adding one when it has none. A puppet or
// map that cannot be drawn throws engine::PuppetError, which stops the scene's build.
void attachDogPuppet(engine::World& world, engine::Node& dog);
