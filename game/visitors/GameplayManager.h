#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

// In the game scene: copies the session's roster into the schedule and the seal once the
// game first runs unpaused, and switches the schedule, the motion rules, the melt counter and
// the sheep off while the game is paused and on again when it resumes. It runs after the play
// components, so its first switch overrides the false hukkin_02 sets at its creation.
class GameplayManager : public engine::Component {
  CP_COMPONENT(GameplayManager)

 public:
  static constexpr int kFrameOrder = 3000;

  engine::Ref<engine::Node> melt;     // carries MeltCount
  engine::Ref<engine::Node> igaguri;  // carries hukkin and hukkin_02
  engine::Ref<engine::Node> hitsuji_A;
  engine::Ref<engine::Node> hitsuji_B;
  engine::Ref<engine::Node> ashika;   // carries ashika_controller
  bool lastPaused = false;
  bool charactersInitialized = false;
  bool requireUpdate = false;

  void awake() override;
  void onEnable() override;
  void update() override;

 private:
  static bool paused();
  void applyPause(bool paused) const;
  void copyRoster() const;
};
