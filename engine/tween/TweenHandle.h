#pragma once
#include <cstdint>

namespace engine {

// Names one tween in the pool. The generation changes whenever the tween ends, so a handle
// kept past its tween's end is recognised as stale and every operation on it does nothing.
struct TweenHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a tween
  friend constexpr bool operator==(TweenHandle a, TweenHandle b) {
    return a.index == b.index && a.generation == b.generation;
  }
};

}  // namespace engine
