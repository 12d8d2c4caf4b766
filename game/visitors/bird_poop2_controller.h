#pragma once
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/scene/SpriteRenderer.h"

// The dropping stuck to the dog, a child of the bird's node. It follows the dog's sit-ups;
// the first time the dog reaches the top (or barks) after a rest it turns half transparent,
// the next time it vanishes, and a quarter of a second later it ends the bird's visit. A rest
// beside the girl ends it at once.
class bird_poop2_controller : public engine::Component {
  CP_COMPONENT(bird_poop2_controller)
 public:
  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::AnimationController> igaguri_anim;  // the dog's (scene data)
  engine::Ref<engine::Node> poop_hitsuji_2;               // the dropping stuck to sheep B
  engine::Ref<engine::Node> hitsuji_B;
  engine::Ref<engine::SpriteRenderer> sprite_poop_hitsuji_2;
  bool hukkin_stay = false;
  // Sheep B is hit too; written by the bird's sheep draw.
  bool poo_bool = false;
  engine::Ref<engine::SpriteRenderer> sprite_poop2;
  engine::Ref<engine::Node> igaguri;

  // Restores both pictures, schedules the bird's next visit and hides the droppings and the bird.
  void finish();

  CP_METHODS(bird_poop2_controller, CP_METHOD(bird_poop2_controller, finish))

  void awake() override;
  void onEnable() override;
  void update() override;

 private:
  void setAlpha(float alpha) const;
};
