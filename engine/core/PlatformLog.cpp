#include "engine/core/PlatformLog.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/PrintableText.h"

namespace engine {
namespace {
struct LogState {
  PlatformLog::Sink sink = &PlatformLog::writeToStderr;
  bool insideEditor = false;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void PlatformLog::write(LogLevel level, std::string_view channel, std::string_view text) {
  if (state().sink) state().sink(level, channel, text);
}

PlatformLog::Sink PlatformLog::setSink(Sink sink) { return std::exchange(state().sink, std::move(sink)); }

void PlatformLog::writeToStderr(LogLevel level, std::string_view, std::string_view text) {
  const char* tag = level == LogLevel::Info ? "" : (level == LogLevel::Warning ? "warning: " : "error: ");
  // Log lines quote files and command lines: a terminal must not take them as commands.
  // Most lines are plain and some come every frame, so only the others are copied.
  if (isPrintable(text)) {
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    return;
  }
  const std::string shown = printable(text);
  std::fprintf(stderr, "%s%s\n", tag, shown.c_str());
}

bool PlatformLog::insideEditor() { return state().insideEditor; }
void PlatformLog::setInsideEditor(bool inside) { state().insideEditor = inside; }

}  // namespace engine
