#pragma once
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

// Keeps the elephant hidden and frozen until its approach has been heard, and switches the
// melt counter off while the elephant enters, sucks, sprays or leaves.
class elephant_FScontroller : public engine::Component {
  CP_COMPONENT(elephant_FScontroller)
 public:
  // The node's own animation controller and sprite, stored at creation. The sprite is hidden
  // by disabling its renderer, whatever the renderer's class.
  engine::Ref<engine::AnimationController> anim;
  engine::Ref<engine::Component> spr;
  // The node carrying MeltCount (scene data).
  engine::Ref<engine::Node> meltCount;

  // The class of the component that draws the elephant.
  static constexpr std::string_view kSpriteClass = "SpriteRenderer";

  void awake() override;
  void onEnable() override;
  void update() override;
  void onDisable() override;

 private:
  void setVisible(bool visible);
  void setMeltCountActive(bool active);
};
