// Animation graphs: any text either loads or fails with the loader's own error.
#include "FuzzSupport.h"
#include "engine/anim/AnimationGraphError.h"
#include "engine/anim/AnimationGraphParser.h"
#include "engine/anim/StateHookRegistry.h"
#include "game/audio/hooks/SoundHooks.h"
#include "game/play/PlayHooks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  // The game's hooks, so that the content's graphs load as in the game.
  static const engine::StateHookRegistry hooks = [] {
    engine::StateHookRegistry registry;
    registerPlayHooks(registry);
    registerSoundHooks(registry);
    return registry;
  }();
  try {
    engine::AnimationGraphParser("fuzz.json", hooks).parse(fuzz::text(data, size));
  } catch (const engine::AnimationGraphError&) {
  }
  return 0;
}
