/*
 * Installs a log sink that chooses its destination anew for each line.
 */
#include "engine/host/common/TraceLogSink.h"

#include "engine/core/Trace.h"

namespace engine {

TraceLogSink::TraceLogSink(Trace& trace) {
  // The sink keeps a reference to the trace, which must therefore outlive this object.
  previous_ = PlatformLog::setSink([&trace](LogLevel level, std::string_view channel, std::string_view text) {
    if (!trace.enabled()) {
      PlatformLog::writeToStderr(level, channel, text);
      return;
    }
    trace.event("log").str("channel", channel).str("level", logLevelName(level)).str("text", text);
  });
}

TraceLogSink::~TraceLogSink() { PlatformLog::setSink(std::move(previous_)); }

}  // namespace engine
