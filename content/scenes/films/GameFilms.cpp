#include "content/scenes/films/GameFilms.h"

#include <string_view>

#include "content/scenes/StageArt.h"
#include "content/scenes/films/FilmNodes.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/visitors/game_melt_movie_controller.h"
#include "game/visitors/melt/game_melt2_controller.h"
#include "game/visitors/melt/game_melt2_controller_audio.h"

namespace {

// A root node of the dog's scene by name, shown or not (the scene is still being built).
engine::Node* sceneRoot(const engine::Node& anyNode, std::string_view name) {
  for (engine::Node* root : anyNode.scene()->roots())
    if (root->name() == name) return root;
  return nullptr;
}

}  // namespace

void placeGameFilms(engine::World& world, const GameFilmNodes& n) {
  attachFilm(world, *n.film100, "game_100_movie.film.json");
  attachFilm(world, *n.film200, "game_200_movie.film.json");
  attachFilm(world, *n.meltFilm, "game_melt_movie.film.json");

  auto& meltWatcher = n.meltFilm->addComponent<game_melt_movie_controller>();
  meltWatcher.hukkin = n.dog->getComponent<engine::AnimationController>();
  // The stage camera is off while the melt film covers the screen, and back with its framing
  // once the film has ended and the melted dog shows.
  meltWatcher.cameraSettings = sceneRoot(*n.dog, stage_art::kCameraName);

  auto& melted = n.dog->addComponent<game_melt2_controller>();
  melted.melt_one = n.meltCounter;
  melted.hitsujiB = n.sheepB;
  melted.monkey = n.monkeyNose;
  melted.girl_anim = n.girl;
  n.dog->addComponent<game_melt2_controller_audio>();
}
