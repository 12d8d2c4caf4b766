/*
 * Reconciles two records of the selection each frame: the event system's current one and this
 * menu's selectedObject. A selection inside the menu is copied into selectedObject, and one that
 * is missing or outside is replaced from it. lastSelectedObject serves only to notice changes for
 * the sound and trace.
 */
#include "game/ui/UISelectButton.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/Sounds.h"
#include "game/play/InputManager.h"
#include "game/ui/AutoSelectable.h"

namespace {
engine::ui::EventSystem* eventsOf(engine::World& world) {
  return world.tryService<engine::ui::EventSystem>();
}
bool keyboardMode() { return InputManager::instance && InputManager::instance->currentMode() == InputMode::Keyboard; }
}  // namespace

// The returned pointer is null when nothing is found. The shared list is refilled by each call, so
// its contents hold only until the next search by any menu.
engine::Node* UISelectButton::FindSelectableObject(engine::Node& parent) {
  autoSelectables.clear();
  parent.getComponentsInChildren(autoSelectables);
  if (autoSelectables.empty()) return nullptr;
  // std::sort is not stable, so elements of equal priority have no guaranteed order; give the
  // intended first element a priority of its own.
  std::sort(autoSelectables.begin(), autoSelectables.end(),
            [](const AutoSelectable* a, const AutoSelectable* b) { return a->selectionPriority < b->selectionPriority; });
  return &autoSelectables.front()->node();
}

void UISelectButton::update() {
  engine::ui::EventSystem* events = eventsOf(world());
  if (!events) return;
  const bool keyboard = keyboardMode();
  // The selection as this frame found it: a new one (the menu's first, or one the arrows
  // reached) is heard once, in the frame after it was made.
  engine::Node* current = events->currentSelected();
  if (keyboard && current && current != lastSelectedObject.get()) {
    Sounds::PlayOneShot(SoundEvent::menu_select, 1);
    world().trace().event("select").str("menu", node().name()).str("node", current->name());
  }
  if (keyboard) {
    if (current && (current == &node() || node().isAncestorOf(current))) {
      selectedObject = current;
    } else {
      // Searches only when nothing is remembered or preset, so a preset from another component
      // takes precedence over the priorities.
      if (!selectedObject) selectedObject = FindSelectableObject(node());
      events->setSelected(selectedObject.get());
    }
  } else if (current) {
    events->setSelected(nullptr);
  }
  // Stores what the frame began with, not what was set above; otherwise a selection made here
  // would already count as known next frame and stay silent.
  lastSelectedObject = current;
}

void UISelectButton::onDisable() {
  // Forgetting the element makes the next opening search afresh. The event system's selection is
  // cleared in either case.
  if (!keepSelected) selectedObject = nullptr;
  if (engine::ui::EventSystem* events = eventsOf(world())) events->setSelected(nullptr);
}
