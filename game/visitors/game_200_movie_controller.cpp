#include "game/visitors/game_200_movie_controller.h"

#include "engine/core/World.h"
#include "game/records/GameUIStateShared.h"
#include "game/visitors/AutomaticModeStage.h"
#include "game/visitors/FilmWatch.h"
#include "game/visitors/VisitorLinks.h"
#include "game/visitors/dwarf_controller.h"
#include "game/visitors/monkey_new_controller.h"

using namespace visitor_links;

void game_200_movie_controller::awake() {
  igaguri = world().find("game_igaguri");
  hukkin_ani = controllerOf(igaguri);
  // The dwarf's sound is its own to kill; its controller names the operation.
  if (auto* visitor = componentOf<dwarf_controller>(dwarf); visitor && visitor->dwarf_enable)
    visitor->callMethod("dwaft_soundKill");
  if (auto* nose = componentOf<monkey_new_controller>(game_monkey_newA1)) nose->monkey_autoModo();
}

void game_200_movie_controller::update() {
  if (watchFilm(game_200_movie, wasPlaying) == FilmPhase::Ended) endOfFilm();
}

// Both ways hide the film's node, which stops this watcher, so the end runs once.
void game_200_movie_controller::endOfFilm() {
  if (otter_closeup) {
    finish_goToOtterCloseup();
    return;
  }
  // The film mix is kept on for the close-up that follows this film; without one, nobody
  // would take it off.
  if (GameUIStateShared::instance) GameUIStateShared::instance->isVideoPlaying = false;
  finish_pre();
}

void game_200_movie_controller::finish_goToOtterCloseup() {
  setActive(otter_closeup, true);
  setActive(game_200_movie, false);
}

void game_200_movie_controller::finish_pre() {
  if (engine::AnimationController* o = otter.get()) o->setTrigger("go_01");
  automatic_mode::enterStage(*this, hukkin_ani.get(), [this] {
    if (auto* nose = componentOf<monkey_new_controller>(game_monkey_newA1)) nose->monkey_autoModo();
  });
  setActive(game_200_movie, false);
}
