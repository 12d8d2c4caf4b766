/*
 * Plays one footstep sound per method. Methods count from 1 but events from 0, so Play_step_1
 * plays dwarf_step_0 and Play_step_4 plays dwarf_step_3.
 */
#include "game/audio/hooks/dwarf_StepSoundController.h"

#include "game/audio/Sounds.h"

void dwarf_StepSoundController::Play_step_1() { Sounds::PlayOneShot(SoundEvent::dwarf_step_0, 1); }
void dwarf_StepSoundController::Play_step_2() { Sounds::PlayOneShot(SoundEvent::dwarf_step_1, 1); }
void dwarf_StepSoundController::Play_step_3() { Sounds::PlayOneShot(SoundEvent::dwarf_step_2, 1); }
void dwarf_StepSoundController::Play_step_4() { Sounds::PlayOneShot(SoundEvent::dwarf_step_3, 1); }
