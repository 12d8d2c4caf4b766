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

  // A phone or tablet (a touch screen and no fine pointer) plays as the phone it is, with
  // the pointer as the button, unless the address names a platform.
  void addPhonePlatform(bool touchFirst, bool apple);
  // The host's command line: its own options ("--trace -", "--seed N"), then the game's.
  std::vector<std::string> hostArgs() const;
};

}  // namespace engine
