/*
 * Samples a keyed track at a fractional film frame: it clamps outside the keys and eases between
 * the two that surround the frame.
 */
#include "content/films/FilmTrack.h"

#include <algorithm>

float FilmTrack::at(double frame, int i, float fallback) const {
  if (keys.empty()) return fallback;
  if (frame <= keys.front().frame) return keys.front().values[i];
  if (frame >= keys.back().frame) return keys.back().values[i];
  // The first key after `frame`; the one before it eases toward it.
  const auto next = std::upper_bound(keys.begin(), keys.end(), frame, [](double f, const Key& k) { return f < k.frame; });
  // Both neighbours exist and b.frame is greater than a.frame, because the returns above leave
  // only frames strictly inside the track.
  const Key& a = *(next - 1);
  const Key& b = *next;
  if (a.hold) return a.values[i];
  // With keys at 10 and 20, frame 15 gives t = 0.5.
  const float t = static_cast<float>((frame - a.frame) / (b.frame - a.frame));
  const float eased = engine::evaluateEase(a.ease, t);
  return a.values[i] + (b.values[i] - a.values[i]) * eased;
}
