#pragma once
// The melted dog, on the dog's node: while the dog lies in its melt state the player wins it
// back by tapping against a steady melting (each tap takes back 0.05 of the melt, each
// second without one adds 0.2); a dog tapped back to 0 gets the button back and the melt
// counter starts over. A melt below 200 also loses the session's buddha appearances. From
// count 200 on (automatic mode) the melt only follows the dog's state.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class game_melt2_controller final : public engine::Component {
  CP_COMPONENT(game_melt2_controller)

 public:
  static constexpr float kTapRecovery = 0.05f;     // melt taken back by one tap
  static constexpr float kMeltPerSecond = 0.2f;    // melt added per second without a tap
  static constexpr std::int64_t kAutomaticCount = 200;

  engine::Ref<engine::Node> melt_one;  // carries MeltCount
  engine::Ref<engine::Node> hitsujiB;
  engine::Ref<engine::Node> monkey;  // carries monkey_new_controller
  engine::Ref<engine::AnimationController> girl_anim;
  bool isMelting = false;
  float meltProgress = 0;   // the melt state's normalized time: 0 whole dog, 1 fully melted
  float lastInputTime = 0;  // game time of the last tap

  void update() override;

 private:
  engine::AnimationController* dog() const;
  void melt(engine::AnimationController& dog);
  void recover(engine::AnimationController& dog);
  void setMonkeyMelting(bool melting) const;
};
