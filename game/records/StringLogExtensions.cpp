/*
 * Wraps a log message in a colour tag, turning each float channel into two hex digits.
 */
#include "game/records/StringLogExtensions.h"

#include <cmath>
#include <cstdio>

namespace {
int channelByte(float value) {
  // Values below 0 or above 1 become 0 or 255; 0.5 gives 127.5, which rounds to 128, hex 80.
  float clamped = value < 0 ? 0 : (value > 1 ? 1 : value);
  return static_cast<int>(std::lround(clamped * 255.0f));
}
}  // namespace

std::string StringLogExtensions::Colored(std::string_view message, const LogColor& color) {
  char hex[9];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", channelByte(color.r), channelByte(color.g),
                channelByte(color.b), channelByte(color.a));
  std::string text = "<color=#";
  text.append(hex).append(">").append(message).append("</color>");
  return text;
}
