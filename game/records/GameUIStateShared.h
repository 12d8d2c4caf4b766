#pragma once
#include "engine/core/Component.h"

// Six flags about the screens and the pause that many components read. Not stored; the
// start-up pass restores these defaults.
class GameUIStateShared final : public engine::Component {
  CP_COMPONENT(GameUIStateShared)

 public:
  inline static GameUIStateShared* instance = nullptr;

  bool blockMenu = false;
  bool isPaused = true;
  bool isVideoPlaying = false;
  bool showEndScreen = false;
  bool restartRequested = false;
  bool showHighScoreText = false;

  // Set at creation, so that readers find the flags even before this node is first active.
  GameUIStateShared() { instance = this; }
  void onDestroy() override;
};
