#pragma once
#include "game/audio/hooks/SoundHookLinks.h"

// The sound hooks' links into play and visitors: the input manager's button and the new
// monkey's controller.
class GameSoundHookLinks final : public SoundHookLinks {
 public:
  bool inputPressed() const override;
  // Throws when the node carries no monkey_new_controller (a fault of the scene).
  void setMonkeyHukkin(engine::Node& monkey) override;
};
