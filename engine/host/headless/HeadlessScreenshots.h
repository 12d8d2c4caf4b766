#pragma once
#include <iosfwd>
#include <string_view>
#include <vector>

#include "engine/scene/ScreenshotRequest.h"
#include "engine/scene/ScreenshotSchedule.h"

namespace engine {

struct HeadlessOptions;
class World;

// The pictures a headless run was asked for with "--screenshot T:FILE.png" (repeatable): the
// frame at T seconds of unscaled game time, written as PNG. A picture that could not be
// written, or whose time the run never reached, is reported and fails the run.
class HeadlessScreenshots {
 public:
  // The option table's reader: false when the value is not T:FILE.
  static bool addOption(HeadlessOptions& options, std::string_view value);

  HeadlessScreenshots(const std::vector<ScreenshotRequest>& requests, std::ostream& errors);
  // After each frame.
  void afterFrame(World& world);
  // At the end of the run: false when a picture is missing (each one is reported).
  bool finish();

 private:
  ScreenshotSchedule schedule_;
  std::ostream& errors_;
  bool failed_ = false;
};

}  // namespace engine
