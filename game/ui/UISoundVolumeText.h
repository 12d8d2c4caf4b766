#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class SoundSettings;

// Shows the player's sound volume as a percentage ("80%"), or "0%" while muted; the text is
// only rewritten when the value changes.
class UISoundVolumeText : public engine::Component {
  CP_COMPONENT(UISoundVolumeText)
 public:
  void update() override;

 private:
  engine::Ref<SoundSettings> settings_;
  int shown_ = -1;
};
