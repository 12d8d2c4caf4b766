#pragma once

namespace engine {

// An engine module that runs at fixed points of the frame (tweens, animation, sound).
// Registered with World::addSystem; called in registration order within each point.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  // Step 6, after the delayed calls.
  virtual void afterUpdate() {}
  // Step 7.
  virtual void animate() {}
  // Step 10, once the frame is done.
  virtual void endOfFrame() {}
};

}  // namespace engine
