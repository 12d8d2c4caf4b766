#pragma once
#include <memory>

#include "content/films/FilmScript.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/video/Film.h"

// Turns a script into a film drawn by its puppets (loaded through `puppets` from below the
// content folder) with its sound track rendered. Throws FilmScriptError for a puppet, clip or
// look the puppets do not have.
std::shared_ptr<engine::Film> filmFromScript(const FilmScript& script, engine::PuppetLibrary& puppets);
