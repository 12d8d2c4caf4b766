#pragma once
#include <cstdint>

// How the player works the game: pointer (touch or mouse) or keyboard navigation. Menus and
// widgets read it to choose between hover/tap behaviour and selection by keys.
enum class InputMode : std::int32_t { Pointer = 0, Keyboard = 1 };
