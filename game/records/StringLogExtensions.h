#pragma once
#include <string>
#include <string_view>

#include "game/records/LogColor.h"

class StringLogExtensions {
 public:
  // "<color=#RRGGBBAA>message</color>": the editor console shows the message in that colour.
  static std::string Colored(std::string_view message, const LogColor& color);
};
