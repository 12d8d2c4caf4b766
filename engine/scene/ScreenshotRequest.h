#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One picture a run should save: the frame at `time` seconds of unscaled game time since
// start, written as PNG to `path`. Hosts read it from "--screenshot T:FILE.png".
struct ScreenshotRequest {
  double time = 0;
  std::string path;

  // "T:FILE": T a number of seconds >= 0, then a colon and a file name. Empty, with the
  // problem, when the text is not that.
  static std::optional<ScreenshotRequest> parse(std::string_view text, std::string& problem);
};

}  // namespace engine
