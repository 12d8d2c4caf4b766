/*
 * Composes the text once, in awake, from the application version and the packaged commit text.
 */
#include "game/ui/UIVersionString.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/ui/PackagedTextResources.h"

void UIVersionString::awake() {
  auto* text = node().getComponent<engine::ui::Text>();
  if (!text) return;
  // Without a commit resource the revision reads "0". The cut below keeps at most kRevisionLength
  // characters, and a shorter revision stays whole.
  std::string_view revision = PackagedTextResources::Load("commit").value_or("0");
  revision = revision.substr(0, kRevisionLength);
  text->setText(std::string(PackagedTextResources::applicationVersion()) + " / " + std::string(revision));
}
