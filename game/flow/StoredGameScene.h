#pragma once
#include "game/records/GameScene.h"

// The session's GameScene as the flow reads it. A damaged record may hold a number outside
// the enumeration; the flow treats such a session as being played (Game), with a warning,
// so that the start-up screen still leads somewhere.
class StoredGameScene {
 public:
  static bool isKnown(GameScene scene);
  // The stored value, or Game for an unknown one.
  static GameScene read();
  // Writes Game over an unknown stored value, so every later reader agrees.
  static void repair();
};
