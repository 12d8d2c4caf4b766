#include "content/scenes/films/EndFilm.h"

#include "content/scenes/films/FilmNodes.h"
#include "engine/core/Node.h"
#include "game/flow/DisableVideoCanvasAtFrame.h"
#include "game/flow/SwitchSceneAtVideoFrame.h"
#include "game/flow/TargetScene.h"
#include "game/flow/game_last_movie_controller.h"

void placeEndFilm(engine::World& world, engine::Node& film, engine::Node& videoScene, engine::Node& scoreScene) {
  engine::Node& canvas = attachFilm(world, film, "game_last_movie.film.json", FilmShowing{false});
  auto& controller = film.addComponent<game_last_movie_controller>();
  controller.videoObject = &film;
  controller.videoCanvas = &canvas;

  videoScene.addComponent<DisableVideoCanvasAtFrame>();
  videoScene.addComponent<SwitchSceneAtVideoFrame>();
  videoScene.addComponent<TargetScene>().targetScene = &scoreScene;
}
