/*
 * Waits until the game is unpaused and the session stands at EndVideo or EndScore, then shows the
 * film node and disables the melt counter, with displayed as the latch.
 */
#include "game/flow/EndVideo.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/flow/SharedFlags.h"
#include "game/play/MeltCount.h"
#include "game/records/GameSession.h"

EndVideo* EndVideo::firstInSceneOf(const engine::Node& node) {
  EndVideo* found = nullptr;
  if (const engine::Scene* scene = node.scene())
    scene->forEachNode([&found](engine::Node* n) {
      found = n->getComponent<EndVideo>();
      // The walk goes on while this is true; stopping at the first match keeps a later node from
      // overwriting found with null.
      return found == nullptr;
    });
  return found;
}

void EndVideo::update() {
  if (displayed || sharedFlags().isPaused) return;
  const GameScene scene = GameSession::gameScene();
  if (scene != GameScene::EndVideo && scene != GameScene::EndScore) return;
  // Latched before the references are looked at, so a missing film or counter is not tried again.
  displayed = true;
  if (engine::Node* film = endVideoObject.get()) film->setActive(true);
  if (engine::Node* melt = meltCount.get())
    if (auto* counter = melt->getComponent<MeltCount>()) counter->setEnabled(false);
}
