/*
 * Copies the node's name into its LocalizedText key, which that component resolves at its next
 * step.
 */
#include "game/localization/LocalizedTextKeyFromObjectName.h"

#include "engine/core/Node.h"
#include "game/localization/LocalizedText.h"

void LocalizedTextKeyFromObjectName::update() {
  LocalizedText* text = node().getComponent<LocalizedText>();
  if (text && text->key != node().name()) text->key = node().name();
}
