#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "game/records/CharacterType.h"

// The roster of unlockable visitors: which ones finished sessions have unlocked, and the
// draw of the visitors of a new session into the session record. In the start-up scene.
class CharacterManager : public engine::Component {
  CP_COMPONENT(CharacterManager)

 public:
  // Set at creation; the last one created wins.
  static CharacterManager* Instance;

  // The chance that an earlier-unlocked visitor takes part in a session.
  float probability = 0.25f;

  CharacterManager();

  // Finished sessions that unlock `character`; throws std::out_of_range naming "character"
  // for a value outside the enumeration.
  static std::int32_t UnlockFinishCount(CharacterType character);
  static bool IsUnlocked(CharacterType character);
  static bool IsNewlyUnlocked(CharacterType character);

  bool GetRandomBool();
  // Draws the session's roster into GameSession.characters.
  void Refresh();

  void onDestroy() override;
};
