#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/Game.h"
#if defined(__EMSCRIPTEN__)
#include "engine/host/web/WebHost.h"
#endif
#include "engine/host/headless/HeadlessHost.h"
#include "engine/store/DataDirectory.h"
#if CRUNCHPUP_HAS_DESKTOP
#include "engine/host/desktop/DesktopHost.h"
#endif

// The window unless --headless is asked for or there is no display to open one on; then the
// same game, with the same arguments, headless. Saves live in the player's data folder
// unless --data-dir names another.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
#if defined(__EMSCRIPTEN__)
  // In a web page: the page's address is the command line, localStorage holds the saves. The
  // game goes on in the page's animation frames after main returns.
  engine::WebHost web(setupGame);
  return web.run(args);
#endif
  const auto has = [&](const char* option) { return std::find(args.begin(), args.end(), option) != args.end(); };
  if (has("--help")) {
    std::fputs(engine::HeadlessHost::helpText().c_str(), stdout);
    return 0;
  }
  if (has("--version")) {
    std::printf("crunchpup %s (revision %s)\n", CRUNCHPUP_VERSION, CRUNCHPUP_REVISION);
    return 0;
  }
  const bool headless = has("--headless");
#if CRUNCHPUP_HAS_DESKTOP
  if (!headless) {
    engine::DesktopHost desktop(setupGame);
    desktop.setDefaultDataDir(engine::defaultDataDirectory());
    const int code = desktop.run(args);
    if (code != engine::DesktopHost::kNoDisplay) return code;
  }
#else
  if (!headless) std::fputs("crunchpup: this build has no desktop window (SDL2 was not found); running headless\n", stderr);
#endif
  engine::HeadlessHost host(setupGame);
  host.setDefaultDataDir(engine::defaultDataDirectory());
  return host.run(args);
}
