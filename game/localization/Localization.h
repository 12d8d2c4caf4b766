#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/localization/DefaultLanguages.h"
#include "game/localization/EnabledLanguages.h"
#include "game/localization/LocalizationData.h"

// The language tables and the language the game shows now. One lives in the start-up scene.
class Localization : public engine::Component {
  CP_COMPONENT(Localization)
 public:
  // The one enabled last.
  inline static Localization* Instance = nullptr;

  EnabledLanguages enabledLanguages;
  DefaultLanguages defaultLanguages;
  LocalizationData data;
  std::string currentLanguage;

  void onEnable() override { Instance = this; }
  void onDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};
