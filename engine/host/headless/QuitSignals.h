#pragma once

namespace engine {

// While it lives, SIGINT, SIGTERM and SIGHUP no longer kill the process: they are noted, and
// the headless loop ends the run at the next frame with the quit event, so the game saves
// what it has played, as a window does when it is told to close. A second signal of the
// same kind is noted the same way; the previous handlers return on destruction.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The signal that arrived first, or 0.
  static int received();
  // "SIGTERM" and the like.
  static const char* name(int signal);
};

}  // namespace engine
