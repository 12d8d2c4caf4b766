/*
 * Declares a component with four parameterless footstep methods, which it also lists by name in
 * CP_METHODS.
 */
#pragma once
#include "engine/core/Component.h"

// The dwarf's footsteps, called by its walking clips.
class dwarf_StepSoundController : public engine::Component {
  CP_COMPONENT(dwarf_StepSoundController)
 public:
  void Play_step_1();
  void Play_step_2();
  void Play_step_3();
  void Play_step_4();

  // A step method added above needs its own entry here to join the list.
  CP_METHODS(dwarf_StepSoundController, CP_METHOD(dwarf_StepSoundController, Play_step_1),
             CP_METHOD(dwarf_StepSoundController, Play_step_2), CP_METHOD(dwarf_StepSoundController, Play_step_3),
             CP_METHOD(dwarf_StepSoundController, Play_step_4))
};
