#pragma once
// The whole stage going into automatic mode, the same at the end of the 200 film and at the
// end of the otter close-up: the dog's aura and the small buddha go, the dog rests in its
// automatic loop and the schedule counts on its own, the staying visitors switch to their
// automatic loops, the session's roster comes in, and the melt counter stops. `Ending` is the
// controller that ends there (it names the stage's nodes the same way); `ownVisitors` switches
// the visitors only that ending knows.
#include "engine/anim/AnimationController.h"
#include "game/play/hukkin.h"
#include "game/visitors/AutomaticModeEntry.h"
#include "game/visitors/VisitorLinks.h"

namespace automatic_mode {

template <class Ending, class OwnVisitors>
void enterStage(const Ending& ending, engine::AnimationController* dog, OwnVisitors&& ownVisitors) {
  using namespace visitor_links;
  setActive(ending.aura_dog, false);
  setActive(ending.hotoke_mini, false);
  if (dog) dog->play("stay_auto");
  auto* schedule = componentOf<hukkin>(ending.igaguri);
  if (schedule) schedule->bool_automode = true;

  play(ending.girl_ani, "game_girl_02_auto");
  if (engine::AnimationController* seal = controllerOf(ending.ashika)) seal->play("game_ashika 1");
  play(ending.bear_ani, "game_bear_01_auto");
  play(ending.turtle_ani, "turtle_auto_stay");
  ownVisitors();

  enterRoster(schedule, ending.elephant.get(), ending.bird.get(), ending.mouse.get(), ending.dwarf.get());

  setActive(ending.meltCount, false);
  if (engine::AnimationController* dogs = ending.newdogs.get()) dogs->setFloat("speed_0", 0.2f);
}

}  // namespace automatic_mode
