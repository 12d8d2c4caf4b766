#include "game/play/hukkin_OrderAdjust_inAutomaticMode.h"

#include "engine/core/Node.h"
#include "game/play/DogSpriteOrder.h"

void hukkin_OrderAdjust_inAutomaticMode::awake() {
  animator = node().getComponent<engine::AnimationController>();
  setEnabled(false);
}

void hukkin_OrderAdjust_inAutomaticMode::update() {
  if (!animator) return;
  const std::string_view state = animator->currentStateName();
  if (state == "hukkin_ele_loop_auto" || state == "hukkin_honban_2-1_ele_transition_auto" ||
      state == "hukkin_honban_2-1_ele_exhaling_autoMode")
    spriteOrder_ = DogSpriteOrder::kInFront;
  else if (state == "hukkin_honban_2-1_ele_loop_strong_auto")
    spriteOrder_ = DogSpriteOrder::kSucked;
  else
    spriteOrder_ = DogSpriteOrder::kNormal;
  DogSpriteOrder::apply(node(), spriteOrder_);
}
