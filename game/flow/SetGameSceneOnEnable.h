#pragma once
// Records in the session which part of its ending has been reached, whenever the node that
// carries it is shown, so an ending cut short resumes where it stopped.
#include "engine/core/Component.h"
#include "game/records/GameScene.h"

class SetGameSceneOnEnable : public engine::Component {
  CP_COMPONENT(SetGameSceneOnEnable)
 public:
  GameScene scene = GameScene::Game;

  void onEnable() override;
};
