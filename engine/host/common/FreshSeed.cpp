#include "engine/host/common/FreshSeed.h"

#include <chrono>
#include <random>

namespace engine {

std::uint64_t freshSeed() {
  std::uint64_t entropy = 0;
  try {
    std::random_device device;
    entropy = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  } catch (...) {
    // A system without an entropy source still has a clock; the clock alone then decides.
  }
  const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  const std::uint64_t mixed = entropy ^ ticks ^ (ticks >> 32);
  return (mixed ^ (mixed >> 32)) & 0xFFFFFFFFu;
}

}  // namespace engine
