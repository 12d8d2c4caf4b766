#pragma once
#include <string>

#include "engine/core/Component.h"

// Decides the game's language each frame: the player's stored choice when it is offered,
// otherwise a default that follows the device's system language.
class LocalizationLanguageFromSettings : public engine::Component {
  CP_COMPONENT(LocalizationLanguageFromSettings)
 public:
  static constexpr int kFrameOrder = -100;

  bool useSystemLanguageAsDefault = true;
  std::string defaultLanguage = "en";

  void start() override;
  void update() override;
};
