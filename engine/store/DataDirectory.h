#pragma once
#include <filesystem>
#include <functional>

namespace engine {

// Reads one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The folder where saves live when the host is not given one: $XDG_DATA_HOME/crunchpup, or
// ~/.local/share/crunchpup when that is unset, empty or not absolute (such values are to be
// ignored). Empty when neither is known.
std::filesystem::path defaultDataDirectory();
std::filesystem::path defaultDataDirectory(const EnvironmentLookup& getenv);

}  // namespace engine
