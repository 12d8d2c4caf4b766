#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/records/LogColor.h"
#include "game/records/WallClock.h"

// A named log channel for the game's services. Each message carries the channel's name and,
// outside the development editor, the local time; a channel can be limited to the running
// game or to the editor, or silenced. Messages go to the platform log with the prefix as the
// channel name.
class AdvancedDebug {
 public:
  enum class Mode : std::int32_t { Always = 0, RuntimeOnly = 1, EditorOnly = 2, Disabled = 3 };

  AdvancedDebug(std::string prefix, Mode mode, const WallClock& clock = WallClock::system());
  AdvancedDebug(std::string prefix, std::optional<LogColor> color, Mode mode,
                const WallClock& clock = WallClock::system());

  const std::string prefix;
  const std::optional<LogColor> color;
  const Mode mode;

  static bool IsVisible(Mode mode);
  void Log(std::string_view obj, Mode mode) const;
  void LogWarning(std::string_view obj, Mode mode) const;
  void Log(std::string_view obj) const { Log(obj, mode); }
  void LogWarning(std::string_view obj) const { LogWarning(obj, mode); }
  std::string GetPrefixed(std::string_view obj) const;

 private:
  const WallClock* clock_;
};
