#pragma once

// The monkeys' nose stretch, as both nose controllers write it to their float "Blend": 1 is
// the nose in, 5 fully out; a press or release moves it by half a unit a frame.
namespace nose_blend {

inline constexpr float kIn = 1;
inline constexpr float kOut = 5;
inline constexpr float kStep = 0.5f;

}  // namespace nose_blend
