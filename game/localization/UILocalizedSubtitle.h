#pragma once
#include <string>

#include "game/localization/StepEveryFrame.h"

// Shows a subtitle in the other of two languages: English under a Japanese game, Japanese
// under every other language.
class UILocalizedSubtitle : public StepEveryFrame {
  CP_COMPONENT(UILocalizedSubtitle)
 public:
  std::string mainLanguage = "ja";
  std::string secondaryLanguage = "en";

 protected:
  void step() override;
};
