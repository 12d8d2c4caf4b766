#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/video/Film.h"

namespace engine {
class World;
}

// The films of content/films, each made once from its script and shared by every showing (a
// world service): a scene reloaded for the next session finds its films ready, puppets
// loaded and sound tracks rendered, so preparing a film costs only its first picture.
class FilmLibrary {
 public:
  explicit FilmLibrary(engine::World& world) : world_(world) {}
  static FilmLibrary& of(engine::World& world);

  // `file` below content/films (e.g. "game_100_movie.film.json"). A script that cannot be
  // filmed throws FilmScriptError naming the file and the entry.
  std::shared_ptr<const engine::Film> load(const std::string& file);

 private:
  engine::World& world_;
  std::map<std::string, std::shared_ptr<const engine::Film>, std::less<>> films_;
};
