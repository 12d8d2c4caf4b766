#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/NameIndex.h"
#include "engine/render/Point.h"
#include "engine/scene/PartPose.h"
#include "engine/scene/PuppetFill.h"
#include "engine/scene/PuppetShape.h"
#include "engine/scene/PuppetStateMap.h"
#include "engine/tween/Ease.h"

namespace engine {

// A character drawn from parts: filled shapes, each turning and scaling about its pivot and
// following its parent part. Poses move parts away from their rest; clips key poses over
// normalized time; looks are variants of the character (other colours, other shapes, extra
// parts). Loaded once from a JSON file (see content/art/README.md) and shared immutably by
// every sprite that draws it; a sprite keeps its own pose buffers (PuppetInstance).
class Puppet {
 public:
  struct Part {
    std::string name;
    int parent = -1;       // an earlier part, or -1 for the puppet's root
    render::Point pivot;   // in puppet space: where the part turns and scales
  };
  // A part as one look shows it.
  struct Appearance {
    int shape = -1;        // into shapes(); -1 when the part is not in the look
    PuppetFill fill;
    float z = 0;
  };
  struct Look {
    std::string name;
    std::vector<Appearance> parts;  // one per part
    std::vector<int> drawOrder;     // parts in the look, ascending z, ties in declared order
  };
  struct Key {
    float time = 0;  // normalized, 0..1, ascending
    int pose = 0;
    Ease ease = Ease::Linear;  // toward the next key
    bool hold = false;         // keep this pose until the next key instead of easing
  };
  enum class Looping : std::uint8_t { FollowState, Loop, Once };
  struct Clip {
    std::string name;
    std::vector<Key> keys;  // at least one
    Looping looping = Looping::FollowState;
  };

  static constexpr std::string_view kBaseLook = "base";

  const std::string& source() const { return source_; }
  std::span<const Part> parts() const { return parts_; }
  std::span<const PuppetShape> shapes() const { return shapes_; }
  std::span<const Look> looks() const { return looks_; }
  std::span<const Clip> clips() const { return clips_; }
  std::size_t poseCount() const { return poses_.size(); }
  // One entry per part.
  std::span<const PartPose> pose(int index) const { return poses_[std::size_t(index)]; }
  // The states the file itself maps to clips (empty when it maps none).
  const PuppetStateMap& states() const { return states_; }

  // -1 when absent.
  int partIndex(std::string_view name) const { return partIndex_.find(name); }
  int lookIndex(std::string_view name) const { return lookIndex_.find(name); }
  int poseIndex(std::string_view name) const { return poseIndex_.find(name); }
  int clipIndex(std::string_view name) const { return clipIndex_.find(name); }

  // The clip's poses at `time` (0..1, already wrapped or clamped), blended between the keys
  // around it. Before the first key and after the last, a clip that plays once holds its end
  // pose; a looping one eases from its last key round to its first.
  void sample(int clip, float time, bool loops, std::span<PartPose> out) const;

 private:
  friend class PuppetBuilder;
  friend class PuppetParser;
  std::string source_;
  std::vector<Part> parts_;
  std::vector<PuppetShape> shapes_;
  std::vector<Look> looks_;
  std::vector<std::vector<PartPose>> poses_;
  std::vector<Clip> clips_;
  PuppetStateMap states_;
  NameIndex partIndex_, lookIndex_, poseIndex_, clipIndex_;
};

}  // namespace engine
