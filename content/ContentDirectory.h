#pragma once
#include <string>
#include <string_view>

#include "engine/core/ResourceDirectory.h"

// The folder of the authored data (graphs, puppets, recipes, films, language tables): the
// installed copy, or the source tree's for a build that is not installed.
inline std::string contentDirectory() { return engine::resourceDirectory("content", CRUNCHPUP_CONTENT_DIR); }

// A file below that folder, named as "anim/game_igaguri.json".
inline std::string contentFile(std::string_view relative) { return contentDirectory() + "/" + std::string(relative); }
