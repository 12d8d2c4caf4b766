#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

class SoundSettings;

// A click mutes or unmutes. Its caption's text key follows the state: `muteKey` while sound
// plays, `unmuteKey` while muted (the M key changes it too).
class UISoundMuteButton : public engine::Component {
  CP_COMPONENT(UISoundMuteButton)
 public:
  static constexpr int kFrameOrder = 100;
  std::string muteKey = "menu_mute";
  std::string unmuteKey = "menu_unmute";

  void update() override;

 private:
  engine::Ref<SoundSettings> settings_;
};
