#pragma once
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/scene/SpriteRenderer.h"

// Keeps the elephant hidden and frozen until its approach has been heard, and switches the
// melt counter off while the elephant enters, sucks, sprays or leaves.
class elephant_FScontroller : public engine::Component {
  CP_COMPONENT(elephant_FScontroller)
 public:
  // The node's own animation controller and sprite, stored at creation.
  engine::Ref<engine::AnimationController> anim;
  engine::Ref<engine::SpriteRenderer> spr;
  // The node carrying MeltCount (scene data).
  engine::Ref<engine::Node> meltCount;

  void awake() override;
  void onEnable() override;
  void update() override;
  void onDisable() override;

 private:
  void setVisible(bool visible);
  void setMeltCountActive(bool active);
};
