#pragma once
// The dog vision, the scene seen through the dog's eyes, shown by the schedule after a long
// hold in hold phase 3. The view starts tilted and trembles; holding plays the view's own
// rise and tilts it, releasing lets it sink and straightens it, with the sit-up sounds. The
// figures in it follow the count. After 7 s of play a release near the top of a rise leaves
// it; after 30 s, 3 s without holding leave it too. Entering it earns "dogvision" once per
// range of counts. The schedule writes which of the dog's looks last rested every frame.
#include <cstdint>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/tween/Tween.h"

class dogVision_controller : public engine::Component {
  CP_COMPONENT(dogVision_controller)

 public:
  engine::Ref<engine::Node> Ashika;
  engine::Ref<engine::AnimationController> ashika_orinigal_ani;
  engine::Ref<engine::AnimationController> sheep_original_ani;
  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::Node> all;
  engine::Ref<engine::Node> hukkin;
  engine::Ref<engine::Node> melt;
  engine::Ref<engine::Node> dogVision_girl;
  engine::Ref<engine::Node> dogVision_dog;
  engine::Ref<engine::Node> dogVision_dogko;
  engine::Ref<engine::Node> dogVision_gorilla;
  engine::Ref<engine::Node> dogVision_sheep;
  bool hukkinBool_in = true;
  bool hukkinBool_out = true;
  bool RotateBool = true;
  bool originalSheep = false;
  // Which of the dog's looks was last resting.
  bool dogvision_ke0 = false;
  bool dogvision_ke1 = false;
  bool dogvision_ke2 = false;
  float count = 0;
  float count_overMaxTimer = 0;
  bool vision_1 = false;
  bool vision_2 = false;
  bool vision_3 = false;
  bool vision_4 = false;
  engine::Vec3 amountOfTilt{0, 0, 13.5f};
  bool releasedButton_firstTime = false;
  std::int32_t Timer_minimum = 7;
  std::int32_t Timer_maximum = 30;
  std::int32_t Timer_noInput_maximum = 3;
  std::int64_t visibleCount = 0;

  // Shows the figures the count (and sheep B's exercise) calls for.
  void CheckCharacterExistence();
  // Gives the button back to the dog and hides the vision.
  void leaveDogVision();

  void awake() override;
  void onEnable() override;
  void update() override;
  void onDisable() override;

 private:
  void unlockForCount();
  void runTimers(bool held, bool released);
  void tilt(bool held, bool released, engine::AnimationController& view);
  void followButton(bool held, bool pressed, bool released, engine::AnimationController& view);
  void rotateAll(engine::Vec3 angles, float seconds);

  engine::Tween shake_;
};
