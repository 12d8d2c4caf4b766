#pragma once
#include <cstdint>

// The unlockable visitors, stored by number.
enum class CharacterType : std::int32_t { Mouse = 0, Bird = 1, Dwarf = 2, Elephant = 3 };
