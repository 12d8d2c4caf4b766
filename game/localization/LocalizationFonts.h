#pragma once
#include "engine/core/Component.h"
#include "game/localization/LocalizedFontStyles.h"

// The font styles the localized font widgets choose from.
class LocalizationFonts : public engine::Component {
  CP_COMPONENT(LocalizationFonts)
 public:
  // The one enabled last.
  inline static LocalizationFonts* Instance = nullptr;

  LocalizedFontStyles fontStyles;

  void onEnable() override { Instance = this; }
  void onDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};
