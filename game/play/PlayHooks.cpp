/*
 * Fills the registry that links names in animation data to hook classes. Each hook is added under
 * a string equal to its class name, and the template argument selects the class that the name
 * stands for. The hooks themselves do their work later, when an animation controller enters or
 * leaves a state that carries them.
 */
#include "game/play/PlayHooks.h"

#include "engine/anim/StateHookRegistry.h"
#include "game/play/autoSitups_counter.h"
#include "game/play/auto_debug_turtle_on.h"
#include "game/play/bear_counter.h"
#include "game/play/game_hotoke_in.h"
#include "game/play/girl_stay_counter.h"
#include "game/play/girl_stay_counter_ke1.h"
#include "game/play/girl_stay_counter_ke2.h"
#include "game/play/hotoke_aura.h"
#include "game/play/hukkin_auto_activeBear.h"
#include "game/play/hukkin_honban_2_1_controller.h"
#include "game/play/hukkin_stay_auto.h"
#include "game/play/ke1_counter.h"
#include "game/play/ke2_counter.h"
#include "game/play/monkey_controller_trigger.h"
#include "game/play/otter_04_count.h"
#include "game/play/otter_06_count.h"
#include "game/play/rewound_to_entry.h"
#include "game/play/stay_counter.h"
#include "game/play/visibleCount.h"
#include "game/play/visibleCount_auto.h"
#include "game/play/visibleCount_ke1.h"
#include "game/play/visibleCount_ke2.h"

// The strings are the link to the data, so renaming a class must leave its string alone unless the
// data changes with it.
void registerPlayHooks(engine::StateHookRegistry& registry) {
  // Counting hooks.
  registry.add<visibleCount>("visibleCount");
  // The ke1 and ke2 variants are separate classes, so each needs an entry of its own.
  registry.add<visibleCount_ke1>("visibleCount_ke1");
  registry.add<visibleCount_ke2>("visibleCount_ke2");
  registry.add<visibleCount_auto>("visibleCount_auto");
  registry.add<girl_stay_counter>("girl_stay_counter");
  registry.add<girl_stay_counter_ke1>("girl_stay_counter_ke1");
  registry.add<girl_stay_counter_ke2>("girl_stay_counter_ke2");
  registry.add<otter_04_count>("otter_04_count");
  registry.add<otter_06_count>("otter_06_count");
  // Signal hooks.
  registry.add<autoSitups_counter>("autoSitups_counter");
  registry.add<hukkin_auto_activeBear>("hukkin_auto_activeBear");
  registry.add<hukkin_stay_auto>("hukkin_stay_auto");
  // Acts on leaving its state, not on entering it.
  registry.add<auto_debug_turtle_on>("auto_debug_turtle_on");
  registry.add<rewound_to_entry>("rewound_to_entry");
  registry.add<monkey_controller_trigger>("monkey_controller_trigger");
  registry.add<game_hotoke_in>("game_hotoke_in");
  // Hooks the animation data names that change nothing.
  registry.add<stay_counter>("stay_counter");
  registry.add<hotoke_aura>("hotoke_aura");
  registry.add<ke1_counter>("ke1_counter");
  registry.add<ke2_counter>("ke2_counter");
  registry.add<bear_counter>("bear_counter");
  registry.add<hukkin_honban_2_1_controller>("hukkin_honban_2_1_controller");
}
