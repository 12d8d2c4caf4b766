#pragma once
// The sliding seal at count 20. While the button is held the seal slides along its path
// across the picture with its loop travelling from right to left; a release halts both. Once
// it has passed x = -9 the slide ends: its node is hidden, the dog gets the button back and
// rests, the melt counter runs again and the main seal comes in. Holding from the first press
// to the end without one release earns "seal_slide".
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"
#include "game/visitors/seal/SealLoop.h"
#include "engine/tween/Sequence.h"

class ashika_add1_controller : public engine::Component {
  CP_COMPONENT(ashika_add1_controller)

 public:
  static constexpr float kEndX = -9;
  static constexpr float kSlideSeconds = 10;
  static constexpr float kSoundSeconds = 14;
  static constexpr float kFadeSeconds = 0.5f;

  engine::Ref<engine::AnimationController> hukkin_ani;
  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::Node> self;  // hidden when the slide ends
  engine::Ref<engine::Node> hukkin;
  engine::Ref<engine::Node> ashika_add2;
  engine::Ref<engine::Node> meltCount;
  engine::Ref<engine::Node> ashika;  // the transform the slide moves
  engine::Sequence mySequence;
  engine::Vec3 position{};
  std::vector<engine::Vec3> paths{{9.21f, 3.54f, 0}, {-10.46f, 1.64f, 0}};
  engine::Ref<engine::Node> soundObj;
  std::vector<engine::Vec3> soundPosPaths{{15, 0, 0}, {-15, 0, 0}};
  bool start_moving_bool = false;
  bool stop_moving_bool = false;
  bool noReleasingButton = true;

  void start_moving();
  void stop_moving();

  void awake() override;
  void update() override;
  void onDisable() override;

 private:
  void endOfSlide();
  void followButton(engine::AnimationController& seal);

  SealLoop loop_{SoundEvent::ashika_loop_up};
};
