#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The page's address as the game's command line, as a shortcut's arguments are on the
// desktop: `?platform=Android&autoplay` is `-platform Android -autoplay`. Parameters the host
// keeps for itself: `trace` (the trace's JSON lines go to the console) and `seed=N`.
struct PageOptions {
  bool trace = false;
  std::string seed;  // empty: the host's default; checked by the host's option parser
  std::vector<std::string> gameArgs;

  // `query` is location.search, with or without its leading '?'. Names and values are
  // percent-decoded ('+' is a space); an empty name is skipped.
  static PageOptions fromQuery(std::string_view query);
};

}  // namespace engine
