#pragma once
// Draws a monkey's nose at the stretch its controller gives the float "Blend": the nose's
// node is scaled along x by the stretch (1 in, 5 fully out), shown only in the states the
// scene names, where the monkey's own puppet leaves its nose out (a walking monkey's nose
// is drawn by its puppet, moving with it).
#include <span>
#include <string_view>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/scene/SpriteRenderer.h"

class MonkeyNoseStretch : public engine::Component {
  CP_COMPONENT(MonkeyNoseStretch)

 public:
  engine::Ref<engine::AnimationController> monkey;
  engine::Ref<engine::SpriteRenderer> nose;
  std::span<const std::string_view> shownIn;

  void lateUpdate() override;
};
