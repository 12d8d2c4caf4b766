/*
 * Plays the elephant's footsteps, three at once on call and one delayed.
 */
#include "game/audio/hooks/elephant_se_fs_AniEve.h"

#include "game/audio/Sounds.h"

void elephant_se_fs_AniEve::Play_fs_1() { Sounds::PlayOneShot(SoundEvent::elephant_footstep_1, 1); }
void elephant_se_fs_AniEve::Play_fs_2() { Sounds::PlayOneShot(SoundEvent::elephant_footstep_2, 1); }
void elephant_se_fs_AniEve::Play_fs_3() { Sounds::PlayOneShot(SoundEvent::elephant_footstep_3, 1); }
// The method is found by its text, so renaming Play_fs_3 means changing this string.
void elephant_se_fs_AniEve::Play_fs_3_return() { invoke("Play_fs_3", kReturnStepDelay); }
