#include "engine/host/headless/QuitSignals.h"

#include <csignal>
#include <cstddef>
#include <iterator>

namespace engine {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A signal handler can reach nothing but a lock-free flag of static storage: this is the one
// piece of process state the headless host keeps outside the world.
volatile std::sig_atomic_t firstSignal = 0;
struct sigaction previous[sizeof kSignals / sizeof kSignals[0]];

extern "C" void noteSignal(int signal) {
  if (firstSignal == 0) firstSignal = signal;
}

}  // namespace

QuitSignals::QuitSignals() {
  firstSignal = 0;
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  // Restarted system calls: a save in progress is finished, not broken off with EINTR.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &previous[i]);
}

QuitSignals::~QuitSignals() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous[i], nullptr);
}

int QuitSignals::received() { return firstSignal; }

const char* QuitSignals::name(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
  }
}

}  // namespace engine
