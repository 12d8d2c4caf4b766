#include "game/records/GameUIStateShared.h"

// An older instance's end leaves a newer one's pointer alone.
void GameUIStateShared::onDestroy() {
  if (instance == this) instance = nullptr;
}
