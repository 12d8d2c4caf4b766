#pragma once
#include <vector>

#include "engine/core/Component.h"

class Language;

// Opens the language menu on the current language: presets the menu's selection to the first
// language button whose code is the current language.
class UISelectActiveLanguageButton : public engine::Component {
  CP_COMPONENT(UISelectActiveLanguageButton)
 public:
  static constexpr int kFrameOrder = 2099;

  std::vector<Language*> languages;

  void onEnable() override;
};
