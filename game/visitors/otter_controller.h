#pragma once
// The otter in the scene after the close-up. In its slap phase every press slaps it (the
// count hooks of its slap states add the slaps to `slapCount`); from count 300 on, in its
// pull phase, holding the button pulls: the tension follows the hold over the length of the
// pulling state, and drives the spring gauge beside it, whose movement the pull score counts.
// Once the pull score has unlocked the strong pull, a full overdrive of the gauge during the
// last strong stage pulls the otter out, and its final state ends the session's play.
//
// Runs before every component at order 0, so the schedule counts this frame's slaps and pulls.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class AnimationController;
}
class otter_gauge;
class otter_pull_score;

class otter_controller : public engine::Component {
  CP_COMPONENT(otter_controller)

 public:
  static constexpr int kFrameOrder = -10;

  float maxPullForce = 3000;
  std::int32_t pullStartCount = 0;
  std::int32_t pullEndTargetCount = 120;
  std::int32_t overdrivePositiveValue = 110;
  std::int32_t pullTargetCountFirst = 90;
  std::int32_t targetForStrongPull = 50;
  float overdrive = 0;
  std::int32_t startSpeedupScore = 1000;
  float tension = 0;
  // Part of the count; never reset.
  std::int32_t slapCount = 0;
  bool isPullingStrongly = false;
  bool strongUnlocked = false;
  float timer_slap = 0;

  void awake() override;
  void update() override;

 private:
  void slapRules(engine::AnimationController& otter);
  void pullRules(engine::AnimationController& otter);
  void gaugeSpring(otter_gauge& gauge) const;
  void strongUnlock(engine::AnimationController& otter, bool pressed);
  void phaseChanged(bool leftPull, bool enteredPull);

  engine::Ref<engine::AnimationController> animator_;
  engine::Ref<otter_gauge> gauge_;
  engine::Ref<otter_pull_score> pullScore_;
};
