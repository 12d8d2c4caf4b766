#pragma once
#include "engine/core/Component.h"

// Counts the session's play time: scaled time spent unpaused while the session is at
// GameScene::Game, so menus and the ending do not count.
class GameSessionTimer : public engine::Component {
  CP_COMPONENT(GameSessionTimer)
 public:
  static constexpr int kFrameOrder = 200;
  void update() override;
};
