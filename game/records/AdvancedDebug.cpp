/*
 * Filters a message by mode, puts the channel name in front and passes it to the platform log.
 */
#include "game/records/AdvancedDebug.h"

#include <cstdio>

#include "engine/core/PlatformLog.h"
#include "game/records/StringLogExtensions.h"

AdvancedDebug::AdvancedDebug(std::string prefix, Mode mode, const WallClock& clock)
    : AdvancedDebug(std::move(prefix), std::nullopt, mode, clock) {}

// The clock is held by address, so it must outlive the channel.
AdvancedDebug::AdvancedDebug(std::string prefix, std::optional<LogColor> color, Mode mode, const WallClock& clock)
    : prefix(std::move(prefix)), color(color), mode(mode), clock_(&clock) {}

bool AdvancedDebug::IsVisible(Mode mode) {
  switch (mode) {
    case Mode::Always: return true;
    case Mode::RuntimeOnly: return !engine::PlatformLog::insideEditor();
    case Mode::EditorOnly: return engine::PlatformLog::insideEditor();
    case Mode::Disabled: return false;
  }
  // Reached only by a number outside the enumerators, which stays silent.
  return false;
}

void AdvancedDebug::Log(std::string_view obj, Mode mode) const {
  if (IsVisible(mode)) engine::PlatformLog::write(engine::LogLevel::Info, prefix, GetPrefixed(obj));
}

void AdvancedDebug::LogWarning(std::string_view obj, Mode mode) const {
  if (IsVisible(mode)) engine::PlatformLog::write(engine::LogLevel::Warning, prefix, GetPrefixed(obj));
}

std::string AdvancedDebug::GetPrefixed(std::string_view obj) const {
  std::string message = "[ ";
  message.append(prefix).append(" ] ").append(obj);
  // In the editor the text may be coloured but gets no time; elsewhere the colour is ignored.
  if (engine::PlatformLog::insideEditor()) return color ? StringLogExtensions::Colored(message, *color) : message;
  // Hours are not padded: 8, 5 and 9 on channel X give "8:05:09 – [ X ] " and then the message.
  WallClock::TimeOfDay t = clock_->localTimeOfDay();
  char head[32];
  // The separator is a space, an en dash (U+2013, in UTF-8) and a space.
  std::snprintf(head, sizeof head, "%d:%02d:%02d \xE2\x80\x93 ", t.hour, t.minute, t.second);
  return head + message;
}
