#pragma once
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };
const char* logLevelName(LogLevel level);

// The platform log: where every diagnostic line ends up. It is process-wide like a console;
// the host decides where it goes (standard error on the desktop, the trace headless).
// `channel` is the name of the log channel that wrote the line, empty for plain lines.
class PlatformLog {
 public:
  using Sink = std::function<void(LogLevel, std::string_view channel, std::string_view text)>;

  static void write(LogLevel level, std::string_view channel, std::string_view text);
  static void info(std::string_view text) { write(LogLevel::Info, {}, text); }
  static void warning(std::string_view text) { write(LogLevel::Warning, {}, text); }
  static void error(std::string_view text) { write(LogLevel::Error, {}, text); }

  // Replaces the sink; returns the previous one so a scope can restore it.
  static Sink setSink(Sink sink);
  static void writeToStderr(LogLevel level, std::string_view channel, std::string_view text);

  // The game never runs inside a development editor; the flag exists so log channels can
  // ask, and tests can pretend.
  static bool insideEditor();
  static void setInsideEditor(bool inside);
};

}  // namespace engine
