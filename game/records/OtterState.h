#pragma once
#include <cstdint>

// Phase of the otter episode, stored by number.
enum class OtterState : std::int32_t { Slap = 0, Pull = 1 };
