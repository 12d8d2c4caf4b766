#pragma once
#include "engine/core/Component.h"

// Keeps the node's Language on the game's current language.
class LanguageFromCurrent : public engine::Component {
  CP_COMPONENT(LanguageFromCurrent)
 public:
  static constexpr int kFrameOrder = -10;

  void onEnable() override { apply(); }
  void update() override { apply(); }

 private:
  void apply();
};
