#pragma once
#include <cstdint>

namespace engine {

// What a loop does when it ends: start again from the start, or run back to it.
enum class LoopType : std::uint8_t { Restart, Yoyo };

// Fast turns the short way round (each angle moves by at most 180 degrees); Beyond360 moves
// the Euler angles straight to the values given, so (0,0,720) spins twice.
enum class RotateMode : std::uint8_t { Fast, Beyond360 };

// How a path joins its points: straight segments or a smooth Catmull-Rom curve through them.
enum class PathType : std::uint8_t { Linear, CatmullRom };

// Position tweens move the node in the world or relative to its parent.
enum class Space : std::uint8_t { World, Local };

enum class Axis : std::uint8_t { X, Y, Z };

}  // namespace engine
