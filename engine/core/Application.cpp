/*
 * Takes the editor answer from PlatformLog and passes URLs to the host's opener, or to the log
 * when none is set.
 */
#include "engine/core/Application.h"

#include "engine/core/PlatformLog.h"

namespace engine {

bool Application::isEditor() const { return PlatformLog::insideEditor(); }

void Application::openUrl(std::string_view url) const {
  if (urlOpener_) {
    urlOpener_(url);
    return;
  }
  std::string text = "Open URL: ";
  text.append(url);
  PlatformLog::info(text);
}

}  // namespace engine
