/*
 * Polls the node's click flag and passes a click to the Application service; in a world without
 * that service the click does nothing.
 */
#include "game/flow/UIQuitGameOnClick.h"

#include "engine/core/Application.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/records/UIButtonState.h"

void UIQuitGameOnClick::update() {
  if (!UIButtonState::clicked(node())) return;
  if (auto* application = world().tryService<engine::Application>()) application->quit();
}
