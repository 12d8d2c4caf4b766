/*
 * Sets the shared cursor flag every frame, because CursorManager rewrites it every frame too.
 */
#include "game/ui/UIForceShowMouseCursor.h"

#include "engine/core/World.h"
#include "engine/ui/Screen.h"

void UIForceShowMouseCursor::update() { engine::ui::screenOf(world()).cursorVisible = true; }
