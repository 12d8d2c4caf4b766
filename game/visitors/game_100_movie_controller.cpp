/*
 * Polls the film's phase through watchFilm on each update and turns it into one of two actions:
 * hold(), repeated while the prepared film has not ended, or endOfFilm(). The wasPlaying flag,
 * shared with watchFilm, carries what earlier frames saw, and onEnable() clears it for a new
 * showing.
 */
#include "game/visitors/game_100_movie_controller.h"

#include "engine/core/World.h"
#include "game/play/MeltCount.h"
#include "game/play/hukkin_02.h"
#include "game/visitors/FilmWatch.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/hitsuji_addB_controller.h"

using namespace visitor_links;

void game_100_movie_controller::awake() {
  hukkin = world().find("game_igaguri");
  hukkin_ani = controllerOf(hukkin);
  ashika_ani = findOnNode<engine::AnimationController>(world(), "game_ashika");
}

void game_100_movie_controller::update() {
  switch (watchFilm(game_100_movie, wasPlaying)) {
    case FilmPhase::Unprepared:
      return;
    case FilmPhase::NotStarted:
    case FilmPhase::Playing:
      hold();
      return;
    case FilmPhase::Ended:
      endOfFilm();
      return;
  }
}

// The sheep and the mouse would answer the button the dog no longer has.
void game_100_movie_controller::hold() {
  // Repeated on each held frame because girl_controller also writes this flag during the dog's
  // bark, so a single write when the film starts might not last.
  if (auto* sheep = componentOf<hitsuji_addB_controller>(hitsuji_B)) sheep->hitsuji_enable = false;
  engine::AnimationController* mouse = mouse_ani.get();
  if (mouse && mouse->isActiveAndEnabled()) mouse->play("game_mouse_1_loop");
}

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
