/*
 * Each entry function activates one visitor's node, then sets its automatic flag, starts its
 * looping state or does both. enterRoster chooses which of them to call, so the single functions
 * make no check of whether the visitor belongs to the session.
 */
#include "game/visitors/AutomaticModeEntry.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "game/play/hukkin.h"
#include "game/visitors/bird_controller.h"
#include "game/visitors/dwarf_controller.h"
#include "game/visitors/mouse_controller.h"

namespace automatic_mode {

namespace {
// A node without an animation controller is skipped, so the entry functions need no check of their
// own.
void play(const engine::Node& node, const char* state) {
  if (auto* controller = node.getComponent<engine::AnimationController>()) controller->play(state);
}
}  // namespace

void enterElephant(engine::Node& elephant) {
  elephant.setActive(true);
  play(elephant, "elephant_0_enter_auto");
}

void enterBird(engine::Node& bird) {
  bird.setActive(true);
  // Hides only the direct children, after the bird itself is active.
  for (engine::Node* child : bird.children()) child->setActive(false);
  if (auto* visitor = bird.getComponent<bird_controller>()) visitor->bird_autoMode = true;
  play(bird, "bird_0_enter");
}

void enterMouse(engine::Node& mouse) {
  auto* visitor = mouse.getComponent<mouse_controller>();
  // The automatic flag is already set when the node becomes active, while hukkin_1 is written
  // afterwards, so code run by the activation sees the first and cannot overwrite the second.
  if (visitor) visitor->mouse_autoMode = true;
  mouse.setActive(true);
  if (visitor) visitor->hukkin_1 = true;
  play(mouse, "game_mouse_1_loop");
}

void enterDwarf(engine::Node& dwarf) {
  dwarf.setActive(true);
  if (auto* visitor = dwarf.getComponent<dwarf_controller>()) visitor->dwarf_autoMode();
}

// The first three need a schedule and its flag. The dwarf is decided by dwarf_enable on its own
// controller, so it can enter even when the schedule is null.
void enterRoster(const hukkin* schedule, engine::Node* elephant, engine::Node* bird, engine::Node* mouse,
                 engine::Node* dwarf) {
  if (schedule && schedule->elephant && elephant) enterElephant(*elephant);
  if (schedule && schedule->bird && bird) enterBird(*bird);
  if (schedule && schedule->mouse && mouse) enterMouse(*mouse);
  if (dwarf)
    if (auto* visitor = dwarf->getComponent<dwarf_controller>(); visitor && visitor->dwarf_enable)
      enterDwarf(*dwarf);
}

}  // namespace automatic_mode
