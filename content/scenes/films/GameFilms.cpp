/*
 * Attaches the three in-game films to their nodes and connects the melt film and the melted dog to
 * the nodes they work with. The film nodes and the dog are dereferenced here, so they must not be
 * null.
 */
#include "content/scenes/films/GameFilms.h"

#include "content/scenes/films/FilmNodes.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "game/visitors/game_melt_movie_controller.h"
#include "game/visitors/melt/game_melt2_controller.h"
#include "game/visitors/melt/game_melt2_controller_audio.h"

void placeGameFilms(engine::World& world, const GameFilmNodes& n) {
  attachFilm(world, *n.film100, "game_100_movie.film.json");
  attachFilm(world, *n.film200, "game_200_movie.film.json");
  attachFilm(world, *n.meltFilm, "game_melt_movie.film.json");

  auto& meltWatcher = n.meltFilm->addComponent<game_melt_movie_controller>();
  // Looks up the dog's AnimationController now, so it must already be on the dog; otherwise the
  // watcher gets null.
  meltWatcher.hukkin = n.dog->getComponent<engine::AnimationController>();

  auto& melted = n.dog->addComponent<game_melt2_controller>();
  melted.melt_one = n.meltCounter;
  melted.hitsujiB = n.sheepB;
  melted.monkey = n.monkeyNose;
  melted.girl_anim = n.girl;
  n.dog->addComponent<game_melt2_controller_audio>();
}
