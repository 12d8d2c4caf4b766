#pragma once
#include "engine/core/LinkOpener.h"

namespace engine {

// Hands a checked link to the desktop's opener, xdg-open, as one argument of its own: the
// program is started directly (posix_spawnp), never through a shell, so nothing in the link is
// read as a command. The child is reaped in the background; the game does not wait for the
// browser.
class DesktopLinkOpener final : public LinkOpener {
 public:
  static constexpr const char* kOpener = "xdg-open";

 protected:
  bool launch(World& world, std::string_view url) override;
};

}  // namespace engine
