#pragma once
// The main seal, on "game_ashika". Shown to the right of its place, it swims there while the
// button is held, its loop moving toward the centre; in place beside the dog it follows the
// dog's exercise with its own. The first time the dog lands from a sit-up after the seal is in
// place, the seal is ready (the dog vision reads it) and brings the dwarf when the dwarf
// belongs to the session.
#include <string_view>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"
#include "game/visitors/seal/SealLoop.h"

class ashika_controller : public engine::Component {
  CP_COMPONENT(ashika_controller)

 public:
  // Right of this x the seal has not reached its place yet.
  static constexpr float kPlaceX = 2.178f;
  // Seconds of swimming per unit of distance.
  static constexpr float kSwimSecondsPerUnit = 2.24f;
  static constexpr float kFadeSeconds = 0.3f;
  // The loop moves toward the centre by this many units a second while the seal swims.
  static constexpr float kPanSpeed = 0.2f;

  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::AnimationController> hukkin;  // the dog's
  engine::Ref<engine::Node> ashika;                 // the transform that swims
  engine::Ref<engine::Node> dwarf;
  // The dwarf belongs to the session and has not been shown yet; written by the roster.
  bool dwarf_bool = false;
  bool ashika_getReady = false;
  engine::Vec3 position{};
  engine::Vec3 GoalPos{};
  bool start_moving_bool = false;
  bool stop_moving_bool = false;
  // Set by the schedule when it zooms into the dog vision: halt the swim and its loop.
  bool zoom_bool = false;
  engine::Ref<engine::Node> soundObj;

  void start_moving();
  void stop_moving();
  void sound_panning();

  void awake() override;
  void update() override;

 private:
  void followButton(engine::AnimationController& seal);
  void inPlace(engine::AnimationController& seal, std::string_view dogState);
  void followDog(engine::AnimationController& seal, std::string_view dogState, float dogTime);

  SealLoop loop_{SoundEvent::ashika_loop};
};
