/*
 * Finds the keys around a time and blends their poses part by part. Keys must be sorted by time
 * and not empty, and `out` must hold a whole pose.
 */
#include "engine/scene/Puppet.h"

#include <algorithm>

namespace engine {

void Puppet::sample(int clipIndex, float time, bool loops, std::span<PartPose> out) const {
  const std::vector<Key>& keys = clips_[std::size_t(clipIndex)].keys;
  auto hold = [&](const Key& key) {
    const std::vector<PartPose>& pose = poses_[std::size_t(key.pose)];
    std::copy(pose.begin(), pose.end(), out.begin());
  };
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const Key& key) { return t < key.time; });
  const bool outside = after == keys.begin() || after == keys.end();
  if (outside && (!loops || keys.size() == 1)) return hold(after == keys.begin() ? keys.front() : keys.back());

  // Between two keys; outside them a looping clip runs from its last key round to its first.
  const Key& from = outside ? keys.back() : *(after - 1);
  const Key& to = outside ? keys.front() : *after;
  // A loop has period 1. With the last key at 0.8 and the first at 0.2, span is 0.4; time 0.1
  // gives elapsed -0.7, wrapped to 0.3, so 0.75 of the way.
  const float span = outside ? 1 - from.time + to.time : to.time - from.time;
  float elapsed = time - from.time;
  if (elapsed < 0) elapsed += 1;
  // Keys at 0 and 1 leave a wrap span of zero, which must not reach the division.
  if (from.hold || span <= 0) return hold(from);

  const float t = evaluateEase(from.ease, elapsed / span);
  const std::vector<PartPose>& a = poses_[std::size_t(from.pose)];
  const std::vector<PartPose>& b = poses_[std::size_t(to.pose)];
  for (std::size_t i = 0; i < a.size(); ++i) out[i] = PartPose::blend(a[i], b[i], t);
}

}  // namespace engine
