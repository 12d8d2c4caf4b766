#pragma once
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"

// The dog's effort voice: once each time a rise passes 55 % of its state, in both modes.
class voice_halfSitup : public engine::Component {
  CP_COMPONENT(voice_halfSitup)

 public:
  static constexpr float kVoiceTime = 0.55f;

  engine::AnimationController* animator = nullptr;  // the own node's
  bool voice_halfSitUp = true;

  void awake() override;
  void update() override;
};
