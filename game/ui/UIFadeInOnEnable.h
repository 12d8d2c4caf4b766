#pragma once
// Fades its node in each time it is shown: the canvas group's opacity and the graphic's alpha
// (whichever the node has) start at 0 and rise to 1 over fadeDuration seconds of unscaled
// time, so a fade runs on in the pause menu. While fadeBlocked is set (the waits for films
// set it) the node stays invisible and the fade waits. Hiding the node finishes its fade.
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/tween/TweenHandle.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
}  // namespace engine::ui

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
  engine::TweenHandle groupFade_;
  engine::TweenHandle graphicFade_;
};
