#pragma once
// The dwarf's data and its entry into automatic mode. Its other rules (copying the dog's
// sit-ups, the fades, the mix) are still to come; the node draws nothing yet.
#include "engine/anim/AnimationController.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class AudioMixerSnapshot;
class SpriteRenderer;
}  // namespace engine

class dwarf_controller : public engine::Component {
  CP_COMPONENT(dwarf_controller)

 public:
  engine::Ref<engine::Node> igaguri;
  engine::Ref<engine::Node> movie_100;
  engine::Ref<engine::Node> monkey;
  engine::Ref<engine::Node> dogvision;
  engine::Ref<engine::AnimationController> animator;
  engine::Ref<engine::AnimationController> hukkin_anim;
  engine::Ref<engine::SpriteRenderer> mySprite;
  float countTime = 0;
  bool loopDone = false;
  bool entering = false;
  bool leaving = false;
  bool FadeOneTime = false;
  bool dwarf_2_loop_bool = false;
  bool timerStop = false;
  bool autoMode = false;
  bool enteredTransitin_autoMode = false;
  bool sound_mute = false;
  // The dwarf has been shown at least once in this scene.
  bool dwarf_enable = false;
  engine::AudioMixerSnapshot* audio_all_max = nullptr;
  engine::AudioMixerSnapshot* audio_all_min = nullptr;
  engine::AudioMixerSnapshot* audio_all_end = nullptr;

  // Enters automatic mode. For now only the dwarf's own flags change; the mix, the tweens,
  // the picture and the idle state follow with the dwarf's rules.
  void dwarf_autoMode();

  CP_METHODS(dwarf_controller, CP_METHOD(dwarf_controller, dwarf_autoMode))
};
