#pragma once
#include <cstddef>
#include <vector>

#include "engine/anim/AnimationGraphLibrary.h"
#include "engine/anim/StateHookRegistry.h"
#include "engine/core/FrameSystem.h"

namespace engine {

class AnimationController;
class World;

// The world service behind step 7 of the frame: evaluates every enabled controller on an
// active node, in creation order, by the frame's scaled delta time. It also keeps the hook
// classes graphs may name and the graphs loaded so far.
class AnimationSystem final : public FrameSystem {
 public:
  explicit AnimationSystem(World& world);
  ~AnimationSystem() override;
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  // The world's system, created on first use.
  static AnimationSystem& of(World& world);

  StateHookRegistry& hooks() { return hooks_; }
  AnimationGraphLibrary& graphs() { return graphs_; }
  std::size_t controllerCount() const;

  void animate() override;

 private:
  friend class AnimationController;
  // Called as controllers become live and stop being so.
  void attach(AnimationController& controller);
  void detach(AnimationController& controller);
  void insertInCreationOrder(AnimationController* controller);

  World& world_;
  StateHookRegistry hooks_;
  AnimationGraphLibrary graphs_{hooks_};
  std::vector<AnimationController*> live_;     // creation order; null where one left mid-pass
  std::vector<AnimationController*> joining_;  // became live during a pass: evaluated next frame
  bool evaluating_ = false;
};

}  // namespace engine
