#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
}  // namespace engine::ui

// Fades the node in each time it is shown, on unscaled time (menus fade in while paused). While
// fadeBlocked is set (a film holds the screen) it stays invisible and fades once released.
class UIFadeInOnEnable : public engine::Component {
  CP_COMPONENT(UIFadeInOnEnable)
 public:
  float fadeDuration = 0.3f;
  bool requestFadeIn = false;
  bool fadeBlocked = false;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::ui::Graphic> graphic;

  void awake() override;
  void onEnable() override;
  void update() override;
  void onDisable() override;

 private:
  engine::Tween groupFade_, graphicFade_;
};
