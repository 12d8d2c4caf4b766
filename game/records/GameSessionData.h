#pragma once
#include <cstdint>
#include <vector>

#include "game/records/CharacterType.h"
#include "game/records/CountArithmetic.h"
#include "game/records/GameScene.h"
#include "game/records/OtterState.h"

// The session being played (or just ended). The stored text lists the fields in this order.
struct GameSessionData {
  std::vector<CharacterType> characters;
  std::int64_t currentScore = 0;
  float currentTime = 0;
  GameScene gameScene = GameScene::Game;
  OtterState otterState = OtterState::Slap;
  std::int32_t NumFlowers = 0;
  std::int32_t TotalBuddhaAppearances = 0;
  std::int32_t TotalFlowerCount = 0;

  template <class Self, class Visitor>
  static void visitFields(Self& self, Visitor& v) {
    v("characters", self.characters);
    v("currentScore", self.currentScore, CountField{});
    v("currentTime", self.currentTime);
    v("gameScene", self.gameScene, "gameState");  // texts stored before the rename
    v("otterState", self.otterState);
    v("NumFlowers", self.NumFlowers);
    v("TotalBuddhaAppearances", self.TotalBuddhaAppearances);
    v("TotalFlowerCount", self.TotalFlowerCount);
  }
};
