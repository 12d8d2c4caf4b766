/*
 * Writes the configured scene to the session each time the component is enabled, replacing the
 * stored value.
 */
#include "game/flow/SetGameSceneOnEnable.h"

#include "game/records/GameSession.h"

void SetGameSceneOnEnable::onEnable() { GameSession::gameScene(scene); }
