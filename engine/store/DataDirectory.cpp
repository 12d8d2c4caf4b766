/*
 * Works out the save folder from environment variables, which it reads through a lookup function
 * so that a caller can substitute its own environment for the process's real one.
 */
#include "engine/store/DataDirectory.h"

#include <cstdlib>

namespace engine {
namespace fs = std::filesystem;

fs::path defaultDataDirectory() {
  return defaultDataDirectory([](const char* name) -> const char* { return std::getenv(name); });
}

fs::path defaultDataDirectory(const EnvironmentLookup& getenv) {
  const char* xdg = getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "crunchpup";
  const char* home = getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "crunchpup";
  return {};
}

}  // namespace engine
