#pragma once
// The dwarf: fades in beside the dog over 10 s, copies the dog's sit-ups with its own three
// stages (a bow that follows the button through the dog's first half, a laughing hip-swing
// loop, a closing step), stays 10 s and fades out over 10 s, then hides itself so the schedule
// brings it back 30 counts later. A film, the monkeys' visit or the dog vision holds it idle and
// stops its stay. In automatic mode it stays for good. It never changes the dog or the count.
#include <string_view>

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

  // Enters automatic mode: every running tween of the game is killed, the dwarf shows fully
  // and waits idle for the dog's automatic sit-ups.
  void dwarf_autoMode();
  // Mutes the dwarf's loops (the 200 film starts).
  void dwaft_soundKill();

  CP_METHODS(dwarf_controller, CP_METHOD(dwarf_controller, dwarf_autoMode),
             CP_METHOD(dwarf_controller, dwaft_soundKill))

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void loopSounds();
  void automaticRules(std::string_view dogState, float dogTime);
  void playRules(std::string_view dogState, float dogTime);
  void close();
  void mix(engine::AudioMixerSnapshot* snapshot, float seconds) const;
  void setSpeed(float speed) const;
  void setAlpha(float alpha) const;
};
