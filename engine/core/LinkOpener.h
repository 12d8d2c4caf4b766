#pragma once
#include <string_view>

namespace engine {

class World;

// Opens a web link in the platform's browser. Only absolute http and https links are let
// through (a link is outside data: anything else, a file path, another scheme, a link with
// spaces or control characters, is refused with a warning). The host provides the opener as
// the world's LinkOpener service: the desktop hands the link to the desktop's opener, a
// headless run only traces the request.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  // Whether `url` is an http or https link with a host, made only of visible characters.
  static bool isWebLink(std::string_view url);

  // Checks the link and asks the world's opener; false (with a warning, and a "link" trace
  // event) when the link is refused or no opener can take it.
  static bool open(World& world, std::string_view url);

 protected:
  // Hands over a link that passed the check; false when it could not be started.
  virtual bool launch(World& world, std::string_view url) = 0;
};

}  // namespace engine
