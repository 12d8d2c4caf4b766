#pragma once
#include "engine/render/Color.h"
#include "game/localization/StepEveryFrame.h"

// Colours the text of the current language's button so it stands out.
class UIEnableIfLanguageMatches : public StepEveryFrame {
  CP_COMPONENT(UIEnableIfLanguageMatches)
 public:
  static constexpr int kFrameOrder = 150;

  engine::render::Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  engine::render::Color enabledColor{1, 1, 1, 1};

 protected:
  void step() override;
};
