#pragma once
#include <string>
#include <string_view>

namespace engine {

// Where the game's read-only files (content, fonts) are. An installed game keeps them in
// PREFIX/share/crunchpup/NAME beside PREFIX/bin/crunchpup, so it runs from any folder; a build
// that is not installed reads them where the build put them (`buildTreeDir`). The installed
// folder wins when both exist, so an installed copy never reads a source tree that moved on.
std::string resourceDirectory(std::string_view name, const char* buildTreeDir);

}  // namespace engine
