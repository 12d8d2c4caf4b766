#pragma once
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Transform2D.h"
#include "engine/scene/PartPose.h"
#include "engine/scene/Puppet.h"

namespace engine::render {
class DrawList;
}

namespace engine {

// One drawing of a shared Puppet: its current pose and the scratch to draw it, sized once
// when the puppet is set, so posing and drawing frame after frame allocate nothing.
class PuppetInstance {
 public:
  void setPuppet(std::shared_ptr<const Puppet> puppet);
  const Puppet* puppet() const { return puppet_.get(); }

  // The time a clip shows for a state's normalized time: wrapped into [0, 1) when it loops,
  // otherwise held within [0, 1].
  static float displayTime(float normalizedTime, bool loops);

  // Poses the puppet as `clip` at the state's normalized time (unwrapped). A clip that does
  // not say whether it loops follows its state's `stateLoops`.
  void pose(int clip, float normalizedTime, bool stateLoops);
  void restPose();
  std::span<const PartPose> currentPose() const { return pose_; }

  // Draws the puppet in `look` under the list's current transform, which maps puppet space
  // (world units, y up) to pixels. `tint` multiplies every colour, alpha included. A part is
  // drawn when it is in the look and visible in the pose, and so are all its ancestors.
  void draw(render::DrawList& list, int look, render::Color tint);

 private:
  std::shared_ptr<const Puppet> puppet_;
  std::vector<PartPose> pose_;
  std::vector<render::Transform2D> transforms_;
  std::vector<char> shown_;
};

}  // namespace engine
