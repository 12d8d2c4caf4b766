#pragma once

// Where content sits in a box: text in its rectangle, children in a layout group.
namespace engine::ui {

enum class TextAnchor : int {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// 0 left, 0.5 centre, 1 right.
constexpr float horizontalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 top, 0.5 middle, 1 bottom.
constexpr float verticalFractionFromTop(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine::ui
