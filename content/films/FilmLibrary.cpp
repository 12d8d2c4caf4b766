#include "content/films/FilmLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "content/ContentDirectory.h"
#include "content/films/FilmFromScript.h"
#include "content/films/FilmScriptParser.h"
#include "engine/core/World.h"
#include "engine/ui/Screen.h"

FilmLibrary& FilmLibrary::of(engine::World& world) { return world.ensureService<FilmLibrary>(); }

std::shared_ptr<const engine::Film> FilmLibrary::load(const std::string& file) {
  // Films made before the device lowered its texture limit are remade at the new size.
  const int limit = std::clamp(engine::ui::screenOf(world_).masterTextureLimit, 0, 8);
  if (limit != madeAtLimit_) {
    films_.clear();
    madeAtLimit_ = limit;
  }
  if (auto it = films_.find(file); it != films_.end()) return it->second;
  const std::string path = contentFile("films/" + file);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FilmScriptError(path, "file", "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  FilmScript script = parseFilmScript(text.str(), path);
  // A small-memory device draws the pictures at 1/2^limit of their size: the camera frames
  // the same view, so only the detail drops.
  script.width = std::max(1, script.width >> limit);
  script.height = std::max(1, script.height >> limit);
  std::shared_ptr<const engine::Film> film = filmFromScript(script, engine::PuppetLibrary::of(world_));
  films_.emplace(file, film);
  return film;
}
