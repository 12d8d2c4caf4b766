#pragma once
#include "engine/core/PlatformLog.h"

namespace engine {

class Trace;

// For its lifetime, sends the platform log into the trace as "log" events, or to standard
// error while no trace is open; then restores the sink it replaced.
class TraceLogSink {
 public:
  explicit TraceLogSink(Trace& trace);
  ~TraceLogSink();
  TraceLogSink(const TraceLogSink&) = delete;
  TraceLogSink& operator=(const TraceLogSink&) = delete;

 private:
  PlatformLog::Sink previous_;
};

}  // namespace engine
