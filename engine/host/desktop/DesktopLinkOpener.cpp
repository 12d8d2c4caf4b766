/*
 * Starts the opener as a child process, traces the outcome and leaves the waiting to a separate
 * thread.
 */
#include "engine/host/desktop/DesktopLinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>
#include <thread>

#include "engine/core/PlatformLog.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"

extern char** environ;

namespace engine {

bool DesktopLinkOpener::launch(World& world, std::string_view url) {
  std::string program = kOpener;
  // The view may lack a terminating null, and argv needs writable characters.
  std::string link(url);
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  // The error number is returned directly; success means only that the child started.
  const int failed = posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ);
  world.trace().event("link").str("url", url).str("op", failed ? "failed" : "open");
  if (failed) {
    PlatformLog::warning(std::string("Cannot start ") + kOpener + " to open " + link + ": " + std::strerror(failed));
    return false;
  }
  // Without this wait the exited child would remain a zombie.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace engine
