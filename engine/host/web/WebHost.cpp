/*
 * Starts the game inside a web page. run() joins the program's arguments with those drawn from the
 * page's query and the kind of device, parses them as one command line and starts a WebSession. A
 * failure is shown on the page and returned as a code; on success the session keeps running after
 * run() returns.
 */
#include "engine/host/web/WebHost.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/headless/HeadlessOptions.h"
#include "engine/host/web/WebSession.h"
#include "engine/host/webcore/PageOptions.h"

namespace engine {
namespace {

// clang-format off
EM_JS(char*, crunchpupPageQuery, (), {
  return allocateUTF8(window.location.search || "");
});
EM_JS(int, crunchpupTouchFirst, (), {
  var coarse = window.matchMedia && window.matchMedia("(pointer: coarse)").matches;
  return coarse && (navigator.maxTouchPoints || 0) > 0 ? 1 : 0;
});
// An iPad may report itself as "MacIntel", so more than one touch point tells it from a Mac.
EM_JS(int, crunchpupApple, (), {
  return /iPhone|iPad|iPod/.test(navigator.userAgent) ||
         (navigator.platform === "MacIntel" && (navigator.maxTouchPoints || 0) > 1) ? 1 : 0;
});
EM_JS(void, crunchpupShowFailure, (const char* text), {
  if (Module.crunchpupFailed) Module.crunchpupFailed(UTF8ToString(text));
});
// clang-format on

std::string takeString(char* text) {
  // Takes over a malloc'd string: the text is copied before the block is freed, and null becomes
  // an empty string.
  std::string out = text ? text : "";
  std::free(text);
  return out;
}

}  // namespace

int WebHost::run(const std::vector<std::string>& args) {
  PageOptions page = PageOptions::fromQuery(takeString(crunchpupPageQuery()));
  page.addPhonePlatform(crunchpupTouchFirst() != 0, crunchpupApple() != 0);
  std::vector<std::string> command = args;
  const std::vector<std::string> fromPage = page.hostArgs();
  command.insert(command.end(), fromPage.begin(), fromPage.end());

  std::string error;
  std::optional<HeadlessOptions> options = HeadlessOptions::parse(command, error);
  if (!options) {
    errors_ << "crunchpup: " << error << "\n";
    crunchpupShowFailure(error.c_str());
    return kUsage;
  }
  // The session lives as long as the page: the browser calls it back for every frame and
  // event after this returns.
  auto session = std::make_unique<WebSession>(*options, errors_);
  // Until the start succeeds the unique_ptr owns the session, so a failure destroys it on return.
  if (!session->start(setup_)) {
    crunchpupShowFailure("the game could not start (see the console)");
    return kFailure;
  }
  session.release()->runForever();
  return kRunning;
}

}  // namespace engine
