#pragma once
#include <cstdint>
#include <string_view>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "game/play/DogSpriteOrder.h"
#include "game/play/DogStates.h"

// Turns the one button into the dog's sit-ups. Every frame it reads the dog's current state
// and sets "speed", triggers and direct plays by a fixed, ordered list of rules; the graph
// decides which transitions those requests take. Sits on "game_igaguri" next to `hukkin`.
class hukkin_02 : public engine::Component {
  CP_COMPONENT(hukkin_02)

 public:
  // Sit-ups started at these counts are heavy; at the panting counts a resting dog pants.
  static constexpr std::int64_t kHeavyCounts[] = {47, 48, 49, 127, 128, 129, 167, 168, 169};
  static constexpr std::int64_t kPantingCounts[] = {48, 49, 128, 129, 168, 169};
  static constexpr float kForward = 0.2f;
  static constexpr float kBackward = -0.2f;

  engine::AnimationController* animator = nullptr;  // the own node's, which outlives this
  engine::Ref<engine::AnimationController> elephant_ani;
  float NoInputTime = 0;
  std::int32_t elephant_count = 0;
  float umoreCount = 0;
  float umoreCount02 = 0;
  float timer_Achievement_twist = 0;
  bool elephant_1_empty_bool = true;
  bool hukkinEnable = false;
  bool elephantRottery = false;
  bool mouse_loop_bool = false;
  bool omomi_state = false;
  bool done_halfSitUp = false;
  bool enableSecondSitupSound = false;
  bool doneSecondSitup = false;
  bool enableSecondReleasingSound = false;

  static bool isHeavyCount(std::int64_t count);
  static bool isPantingCount(std::int64_t count);

  // Clip events of the dog's graph.
  void mouse_loop_bool_true() { mouse_loop_bool = true; }
  void mouse_loop_bool_false() { mouse_loop_bool = false; }
  void secondSitupSounds_BeforeTouchingGround();
  void secondReleasingSounds_BeforeTouchingGround();
  void play_afterexhaling();

  CP_METHODS(hukkin_02, CP_METHOD(hukkin_02, mouse_loop_bool_true), CP_METHOD(hukkin_02, mouse_loop_bool_false),
             CP_METHOD(hukkin_02, secondSitupSounds_BeforeTouchingGround),
             CP_METHOD(hukkin_02, secondReleasingSounds_BeforeTouchingGround),
             CP_METHOD(hukkin_02, play_afterexhaling))

  // The schedule's flag that the count ends a girl sit-up window (hukkin::finishedClapping).
  // The schedule sits above these rules, so it hands the flag over when it wakes on this node;
  // without one (null) the window never reads as ended.
  void readFinishedClappingFrom(const bool* flag) { finishedClapping_ = flag; }

  void awake() override;
  void update() override;
  void lateUpdate() override;

 private:
  // What one frame's rules read, sampled once so every rule sees the same values.
  struct Frame {
    std::string_view state;
    float time = 0;
    float dt = 0;
    std::int64_t count = 0;
    bool held = false;
    bool down = false;
    bool up = false;
  };

  void stayRule(const Frame& f);
  void heavyRiseRule(const Frame& f);
  void riseRule(const Frame& f);
  void drawOrderRule(const Frame& f);
  void elephantLoopRule(const Frame& f);
  void elephantStrongLoopRule(const Frame& f);
  void elephantExhalingRule(const Frame& f);
  void loweringRule(const Frame& f);
  void loweringEndPressRule(const Frame& f);
  void topHoldRule(const Frame& f);
  void hold2Rules(const Frame& f);
  void hold3Rule(const Frame& f);
  void girlSitupTimerRule(const Frame& f);

  bool finishedClapping() const;
  bool elephantStands() const;

  DogSpriteOrder spriteOrder_;
  const bool* finishedClapping_ = nullptr;
};
