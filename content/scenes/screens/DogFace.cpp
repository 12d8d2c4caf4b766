#include "content/scenes/screens/DogFace.h"

#include <algorithm>
#include <cstdint>

#include "content/scenes/screens/ScreenKit.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "game/ui/effects/PulsateScale.h"

namespace screens {

namespace {

// The dog's own colours (its puppet's): a warm brown head, darker floppy ears, a cream muzzle.
constexpr std::uint32_t kHead = 0xB57C47;
constexpr std::uint32_t kEar = 0x8E5A31;
constexpr std::uint32_t kMuzzle = 0xF6DDB0;
constexpr std::uint32_t kInk = 0x3B2A24;
constexpr std::uint32_t kPink = 0xF29C9C;

// The parts are drawn for a face 200 units wide and shown at this share of that.
constexpr float kScale = 0.8f;

// Back to front, from the face's centre; every part a rounded rectangle as round as it can be.
constexpr struct {
  const char* name;
  engine::Vec2 centre;
  engine::Vec2 size;
  std::uint32_t colour;
} kParts[] = {
    {"Shoulders", {0, -110}, {230, 120}, kHead},
    {"EarLeft", {-92, -12}, {72, 136}, kEar},  {"EarRight", {92, -12}, {72, 136}, kEar},
    {"Head", {0, 0}, {200, 180}, kHead},       {"Muzzle", {0, -38}, {112, 78}, kMuzzle},
    {"Tongue", {0, -74}, {30, 38}, kPink},     {"CheekLeft", {-64, -22}, {30, 18}, kPink},
    {"CheekRight", {64, -22}, {30, 18}, kPink}, {"EyeLeft", {-40, 22}, {22, 28}, kInk},
    {"EyeRight", {40, 22}, {22, 28}, kInk},    {"Nose", {0, -18}, {36, 24}, kInk},
};

}  // namespace

engine::Node& buildDogFace(engine::Node& overlay) {
  // Its shoulders below the picture's edge, clear of the menu cards' buttons and texts.
  engine::Node& face = element(overlay, "DogFace", {0, 0}, {0, 0}, {130, 96}, engine::Vec2{240, 220} * kScale);
  face.setActive(false);
  for (const auto& part : kParts) {
    const engine::Vec2 size = part.size * kScale;
    engine::Node& node = element(face, part.name, {0.5f, 0.5f}, {0.5f, 0.5f}, part.centre * kScale, size);
    // Only a picture: a tap on it reaches whatever lies beneath.
    panel(node, part.colour, std::min(size.x, size.y) / 2).raycastTarget = false;
  }
  // It breathes slowly, on real time, while the game behind it is paused.
  auto& breathe = face.addComponent<PulsateScale>();
  breathe.frequency = 0.5f;
  breathe.minScale = 1;
  breathe.maxScale = 1.04f;
  return face;
}

}  // namespace screens
