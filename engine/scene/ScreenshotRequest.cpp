/*
 * Splits a screenshot argument into a time and a file name, stopping at the first problem and
 * describing it in words for the user.
 */
#include "engine/scene/ScreenshotRequest.h"

#include "engine/core/DecimalText.h"

namespace engine {

std::optional<ScreenshotRequest> ScreenshotRequest::parse(std::string_view text, std::string& problem) {
  // The first colon ends the time, so the file name may hold more of them: "2:a:b.png" is time 2
  // and file "a:b.png".
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    problem = "expected T:FILE.png (a time in seconds, a colon, a file name)";
    return std::nullopt;
  }
  // The whole of T must be the number: "2s", " 2" or "0x2" are mistakes, not 2.
  const std::string time(text.substr(0, colon));
  const std::optional<double> seconds = parseFiniteNumber(time);
  if (!seconds || *seconds < 0) {
    problem = "the time \"" + time + "\" is not a number of seconds >= 0";
    return std::nullopt;
  }
  if (colon + 1 == text.size()) {
    problem = "no file name after the colon";
    return std::nullopt;
  }
  return ScreenshotRequest{*seconds, std::string(text.substr(colon + 1))};
}

}  // namespace engine
