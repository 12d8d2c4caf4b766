/*
 * Builds a film from its script on the first request for a file name and answers later requests
 * from the map without reading the disk.
 */
#include "content/films/FilmLibrary.h"

#include <fstream>
#include <sstream>

#include "content/films/FilmFromScript.h"
#include "content/films/FilmScriptParser.h"
#include "engine/core/World.h"

FilmLibrary& FilmLibrary::of(engine::World& world) { return world.ensureService<FilmLibrary>(); }

std::shared_ptr<const engine::Film> FilmLibrary::load(const std::string& file) {
  if (auto it = films_.find(file); it != films_.end()) return it->second;
  const std::string path = std::string(CRUNCHPUP_CONTENT_DIR) + "/films/" + file;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FilmScriptError(path, "file", "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  std::shared_ptr<const engine::Film> film =
      filmFromScript(parseFilmScript(text.str(), path), engine::PuppetLibrary::of(world_));
  // Stored only once built: a load that throws leaves no entry, so the next call tries the file
  // again.
  films_.emplace(file, film);
  return film;
}
