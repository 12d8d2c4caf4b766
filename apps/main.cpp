#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/Game.h"
#include "engine/host/headless/HeadlessHost.h"
#include "engine/store/DataDirectory.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  engine::HeadlessHost host(setupGame);
  if (std::find(args.begin(), args.end(), "--headless") == args.end()) {
    // Played, not tested: keep the player's saves where a desktop build keeps them.
    std::fputs("crunchpup: there is no desktop window yet; running headless\n", stderr);
    host.setDefaultDataDir(engine::defaultDataDirectory());
  }
  return host.run(args);
}
