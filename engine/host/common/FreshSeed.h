#pragma once
#include <cstdint>

namespace engine {

// A seed for a run that nobody asked to repeat (a player's window or browser page): the system's entropy
// mixed with the clock, so two launches draw different visitors and chances. It stays below
// 2^32, short enough to type after --seed when the trace is used to replay the run.
std::uint64_t freshSeed();

}  // namespace engine
