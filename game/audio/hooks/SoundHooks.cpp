/*
 * Ties the hook classes to the names by which graph data asks for them, with one add call per
 * class. A class that a hook header declares but this list leaves out is not registered here.
 */
#include "game/audio/hooks/SoundHooks.h"

#include "engine/anim/StateHookRegistry.h"
#include "game/audio/hooks/DogSoundHooks.h"
#include "game/audio/hooks/GirlSitUpSoundHooks.h"
#include "game/audio/hooks/OtterSoundHooks.h"
#include "game/audio/hooks/SheepSoundHooks.h"
#include "game/audio/hooks/TurtleSoundHooks.h"
#include "game/audio/hooks/VisitorSoundHooks.h"

// Graph data names a hook by its class name, so the name is the class's own.
#define CP_SOUND_HOOK(Class) registry.add<Class>(#Class)

// The macro turns its argument into text: CP_SOUND_HOOK(game_bear_03_se) becomes
// registry.add<game_bear_03_se>("game_bear_03_se"). Renaming a class therefore changes its
// registered name too, and graph data must follow.
void registerSoundHooks(engine::StateHookRegistry& registry) {
  CP_SOUND_HOOK(ashika_move_se);
  CP_SOUND_HOOK(ashika_up_move_se);
  CP_SOUND_HOOK(game_bear_03_se);
  CP_SOUND_HOOK(hukkin_honban_add_2_se);
  CP_SOUND_HOOK(hukkin_honban_add_3_se);
  // This is a hook class; elephant_FScontroller compares the same text as a state name, and
  // neither depends on the other.
  CP_SOUND_HOOK(elephant_1_loop);
  CP_SOUND_HOOK(elephant_slurp);
  CP_SOUND_HOOK(game_flower_1_se);
  CP_SOUND_HOOK(game_girl_02_se);
  CP_SOUND_HOOK(hukkin_ha_se);
  CP_SOUND_HOOK(hukkin_ha_se_loop);
  CP_SOUND_HOOK(game_hitsuji_00_01_se);
  CP_SOUND_HOOK(game_hitsuji_00_02_se);
  CP_SOUND_HOOK(game_hitsuji_00_03_se);
  CP_SOUND_HOOK(game_hitsuji_2_2_se);
  CP_SOUND_HOOK(game_hitsuji_loop_se);
  CP_SOUND_HOOK(game_hitsuji_off_2_end_se);
  CP_SOUND_HOOK(game_hotoke_1_se);
  CP_SOUND_HOOK(game_dog_bark_se);
  CP_SOUND_HOOK(game_girl_hukkin_03_se);
  CP_SOUND_HOOK(game_girl_hukkin_01_0_se);
  CP_SOUND_HOOK(hukkin_honban_2_2_se);
  CP_SOUND_HOOK(hukkin_honban_omomi_se);
  CP_SOUND_HOOK(hukkin_hunhun);
  CP_SOUND_HOOK(hukkin_off_2_se);
  CP_SOUND_HOOK(hukkin_off_honban_2_end_se);
  CP_SOUND_HOOK(game_girl_hukkin_01_se);
  CP_SOUND_HOOK(game_girl_hukkin_01_yuka);
  CP_SOUND_HOOK(hukkin_off_0_se);
  CP_SOUND_HOOK(game_otter_01_se);
  CP_SOUND_HOOK(game_otter_01_1_se);
  // 04 and 05 share all their behaviour through OtterPuriHook but need separate types, since the
  // name comes from the class.
  CP_SOUND_HOOK(game_otter_04_se);
  CP_SOUND_HOOK(game_otter_05_se);
  CP_SOUND_HOOK(game_otter_06_se);
  CP_SOUND_HOOK(game_otter_12_se);
  CP_SOUND_HOOK(game_turtle_01_se);
  CP_SOUND_HOOK(game_turtle_02_1_se);
  CP_SOUND_HOOK(game_turtle_02_1_stand_se);
  CP_SOUND_HOOK(game_turtle_02_2_se);
  CP_SOUND_HOOK(game_turtle_03_se);
  CP_SOUND_HOOK(game_turtle_03_end_se);
  CP_SOUND_HOOK(game_turtle_add_01_se);
}
