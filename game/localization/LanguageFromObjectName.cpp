/*
 * Copies the name of the target, or of its own node, into Language at each step, writing only when
 * they differ.
 */
#include "game/localization/LanguageFromObjectName.h"

#include "engine/core/Node.h"
#include "game/localization/Language.h"

void LanguageFromObjectName::step() {
  Language* language = node().getComponent<Language>();
  if (!language) return;
  const engine::Node* named = target ? target.get() : &node();
  if (language->language != named->name()) language->language = named->name();
}
