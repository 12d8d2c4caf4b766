#pragma once
#include <optional>
#include <string_view>

// Text resources packaged with the build, by name ("commit": the git revision it was built
// from, "unknown" outside a git checkout).
class PackagedTextResources {
 public:
  static std::optional<std::string_view> Load(std::string_view name);
  // The application's version as players see it.
  static std::string_view applicationVersion();
};
