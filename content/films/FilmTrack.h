#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/tween/Ease.h"

// One animated value of a film script (a position, a scale, a clip's time, an opacity): keys
// at film frames, each easing toward the next. Before the first key the value is the first
// key's, after the last the last key's, so a track of one key is a constant.
struct FilmTrack {
  static constexpr int kMaxValues = 4;
  struct Key {
    double frame = 0;
    std::array<float, kMaxValues> values{};
    engine::Ease ease = engine::Ease::Linear;
    bool hold = false;  // keeps the key's value until the next key
  };
  std::vector<Key> keys;  // ascending frames

  bool empty() const { return keys.empty(); }
  // Value `i` of the track at `frame`; `fallback` for an empty track.
  float at(double frame, int i, float fallback = 0) const;
};
