/*
 * Reads url at the moment of the click, so a replacement made by UIPlatformSpecificUrl before then
 * is what opens.
 */
#include "game/ui/dialogs/UIButtonOpenUrl.h"

#include "engine/core/LinkOpener.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/records/UIButtonState.h"

void UIButtonOpenUrl::update() {
  if (UIButtonState::clicked(node())) engine::LinkOpener::open(world(), url);
}
