/*
 * On state exit, finds the turtle by node name in the controller's world and plays its rest, if
 * present.
 */
#include "game/play/auto_debug_turtle_on.h"

#include "engine/anim/AnimationController.h"
#include "game/play/FindOnNode.h"

void auto_debug_turtle_on::onStateExit(engine::AnimationController& controller, const engine::AnimationStateInfo&,
                                       int) {
  if (auto* turtle = findOnNode<engine::AnimationController>(controller.world(), kTurtleNode))
    turtle->play("turtle_auto_stay");
}
