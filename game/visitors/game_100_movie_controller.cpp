#include "game/visitors/game_100_movie_controller.h"

#include "engine/core/World.h"
#include "game/play/MeltCount.h"
#include "game/play/hukkin_02.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/hitsuji_addB_controller.h"

using namespace visitor_links;

void game_100_movie_controller::awake() {
  hukkin = world().find("game_igaguri");
  hukkin_ani = controllerOf(hukkin);
  ashika_ani = findOnNode<engine::AnimationController>(world(), "game_ashika");
}

// The film would end on the first frame it is found prepared and no longer playing; with no
// film yet, it ends at once.
void game_100_movie_controller::update() { endOfFilm(); }

// Hiding the film's node stops this watcher, so the end runs once per showing.
void game_100_movie_controller::endOfFilm() {
  if (engine::AnimationController* sheep = controllerOf(hitsuji_B)) sheep->play("game_hitsuji_stay");
  if (auto* sheep = componentOf<hitsuji_addB_controller>(hitsuji_B)) sheep->hitsuji_enable = true;
  setActive(game_100_movie, false);
  setActive(newdogs, true);
  setEnabledOn<hukkin_02>(hukkin, true);
  setEnabledOn<MeltCount>(meltCount, true);
  play(hukkin_ani, "stay");
  play(ashika_ani, "game_ashika 1");
}
