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
  // Saves live in the player's data folder unless --data-dir names another.
  host.setDefaultDataDir(engine::defaultDataDirectory());
  if (std::find(args.begin(), args.end(), "--headless") == args.end())
    std::fputs("crunchpup: there is no desktop window yet; running headless\n", stderr);
  return host.run(args);
}
