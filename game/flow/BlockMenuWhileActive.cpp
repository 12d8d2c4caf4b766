/*
 * Keeps a shared list of the active nodes and republishes blockMenu after each change, so with
 * overlapping blockers the menu is released only when the last one leaves.
 */
#include "game/flow/BlockMenuWhileActive.h"

#include <algorithm>

#include "game/flow/SharedFlags.h"

void BlockMenuWhileActive::onEnable() {
  blockers.push_back(&node());
  publish();
}

void BlockMenuWhileActive::onDisable() {
  auto found = std::find(blockers.begin(), blockers.end(), &node());
  if (found != blockers.end()) blockers.erase(found);
  publish();
}

void BlockMenuWhileActive::publish() {
  ifSharedFlags([](GameUIStateShared& flags) { flags.blockMenu = !blockers.empty(); });
}
