#pragma once
#include <cstdint>
#include <string>

#include "game/localization/StepEveryFrame.h"

// Gives the node's text widget the font of its style for the language its text is shown in
// (the fallback language's font for a text that fell back).
class UILocalizedFont : public StepEveryFrame {
  CP_COMPONENT(UILocalizedFont)
 public:
  static constexpr int kFrameOrder = 2200;

  // An index into LocalizationFonts' styles.
  enum class Style : std::int32_t { Default = 0, Title = 1 };

  std::string initializedLanguage;
  Style style = Style::Default;
  Style initializedStyle = Style::Default;

 protected:
  void step() override;
};
