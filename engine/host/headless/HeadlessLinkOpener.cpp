/*
 * Answers a request to open a link with a trace event, and reports success.
 */
#include "engine/host/headless/HeadlessLinkOpener.h"

#include "engine/core/Trace.h"
#include "engine/core/World.h"

namespace engine {

bool HeadlessLinkOpener::launch(World& world, std::string_view url) {
  world.trace().event("link").str("url", url).str("op", "open");
  return true;
}

}  // namespace engine
