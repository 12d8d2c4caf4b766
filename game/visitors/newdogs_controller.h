#pragma once
// The new dogs beside the dog, after the film at 100. They do sit-ups at their own rhythm;
// meeting it with the dog's top and letting go then makes the dog bark and a flower grow, and
// the third flower of a cycle calls the buddha, who changes the dog's look ten seconds later.
// Once the buddha is found, a synchronized release calls up the halo (goko) instead.
//
// The engine plays one layer per controller, so the new dogs' second layer (the puppy among
// them who follows the button as the dog does) is its own controller, `animator_honban`, on
// a child node; the rules of that layer drive it.
#include <cstdint>

#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class newdogs_controller : public engine::Component {
  CP_COMPONENT(newdogs_controller)

 public:
  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::AnimationController> animator_honban;  // the second layer
  std::int32_t newdogs_count = 0;
  engine::Ref<engine::Node> flower_01;
  engine::Ref<engine::Node> flower_02;
  engine::Ref<engine::Node> flower_03;
  engine::Ref<engine::Node> hukkincontroll;
  engine::Ref<engine::Node> sheep;
  engine::Ref<engine::Node> turtle;
  engine::Ref<engine::AnimationController> hukkin;
  engine::Ref<engine::AnimationController> hotoke;
  engine::Ref<engine::AnimationController> hukkin_ke;
  bool beSynchronized = false;
  bool beginToBark = false;
  float SyncTime = 0;
  bool active = true;
  bool hotoke_in_dog = false;
  bool Boy_is_tired = false;
  engine::Ref<engine::Node> goko;
  bool gokoBool = true;
  bool se_ReadlyOneShot = false;
  engine::Vec3 se_finalPos{};
  engine::Ref<engine::Node> soundObj;

  void InitializeFlowers();
  void appearBuddha();
  // Run as delayed calls.
  void destroyFlowers();
  void go_ke();
  void hotoke_stop();

  void awake() override;
  void update() override;

  CP_METHODS(newdogs_controller, CP_METHOD(newdogs_controller, destroyFlowers), CP_METHOD(newdogs_controller, go_ke),
             CP_METHOD(newdogs_controller, hotoke_stop))

 private:
  void soundRules();
  void puppyRules(bool down, bool pressed, bool released);
  bool newDogsInStep() const;
  bool dogInStep(std::string_view dogState, float dogTime) const;
  void flowerRules();
  void gokoRules(std::string_view dogState, bool inStep, bool released);
  // Stops or starts again the dog's motion, sheep B and the turtle while the buddha is there.
  void holdTheOthers(bool held);
};
