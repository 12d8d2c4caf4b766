/*
 * Hands the requested pictures to a schedule, lets it look at the world after each frame and
 * remembers failures until the end. Call finish() once the last frame is done, as it counts every
 * request still pending as missed.
 */
#include "engine/host/headless/HeadlessScreenshots.h"

#include <ostream>
#include <sstream>
#include <string>

#include "engine/core/World.h"
#include "engine/host/common/ErrorLine.h"
#include "engine/host/headless/HeadlessOptions.h"

namespace engine {

bool HeadlessScreenshots::addOption(HeadlessOptions& options, std::string_view value) {
  std::string problem;
  auto request = ScreenshotRequest::parse(value, problem);
  // The parser's own reason is dropped, since the option table already words the message for a bad
  // value.
  if (request) options.screenshots.push_back(std::move(*request));
  return request.has_value();
}

HeadlessScreenshots::HeadlessScreenshots(const std::vector<ScreenshotRequest>& requests, std::ostream& errors)
    : errors_(errors) {
  for (const ScreenshotRequest& request : requests) schedule_.add(request);
}

void HeadlessScreenshots::afterFrame(World& world) {
  if (schedule_.empty()) return;
  std::string error;
  if (!schedule_.afterFrame(world, error)) {
    writeErrorLine(errors_, error);
    // A failure is only noted, so the run goes on and later pictures still get their chance.
    failed_ = true;
  }
}

bool HeadlessScreenshots::finish() {
  for (const ScreenshotRequest& missed : schedule_.pending()) {
    std::ostringstream text;
    text << "the run ended before the screenshot at " << missed.time << " s (" << missed.path << ")";
    writeErrorLine(errors_, text.str());
    failed_ = true;
  }
  return !failed_;
}

}  // namespace engine
