/*
 * Serves text fixed at build time; an unknown name gives nullopt, which callers can tell from an
 * empty text.
 */
#include "game/ui/PackagedTextResources.h"

#include "game/ui/PackagedTextData.h"

std::optional<std::string_view> PackagedTextResources::Load(std::string_view name) {
  if (name == "commit") return std::string_view(CRUNCHPUP_PACKAGED_COMMIT);
  return std::nullopt;
}

std::string_view PackagedTextResources::applicationVersion() { return CRUNCHPUP_APP_VERSION; }
