/*
 * Turns the order of engine callbacks into text that tests can compare: recorders append to a
 * shared log, and a test takes the entries and may narrow them to one handler. Recorders hold the
 * log by reference and write to it even while being destroyed, so it must outlive them.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"

// A component that writes every handler call into a shared log as "<tag>.<handler>".
namespace testing_core {

struct CallLog {
  std::vector<std::string> calls;
  void add(const std::string& tag, const char* what) { calls.push_back(tag + "." + what); }
  // Empties the log, so the next take returns only later calls.
  std::vector<std::string> take() { return std::exchange(calls, {}); }
};

// Each Order is a class of its own to component queries.
template <int Order>
class RecorderAt : public engine::Component {
  CP_COMPONENT(RecorderAt)
 public:
  static constexpr int kFrameOrder = Order;
  RecorderAt(CallLog& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void awake() override { log_.add(tag_, "awake"); }
  void onEnable() override { log_.add(tag_, "onEnable"); }
  void start() override { log_.add(tag_, "start"); }
  void update() override { log_.add(tag_, "update"); }
  void fixedUpdate() override { log_.add(tag_, "fixedUpdate"); }
  void lateUpdate() override { log_.add(tag_, "lateUpdate"); }
  void onDisable() override { log_.add(tag_, "onDisable"); }
  void onDestroy() override { log_.add(tag_, "onDestroy"); }
  void onApplicationFocus(bool f) override { log_.add(tag_, f ? "focus" : "unfocus"); }
  void onApplicationQuit() override { log_.add(tag_, "quit"); }

 private:
  CallLog& log_;
  std::string tag_;
};

using Recorder = RecorderAt<0>;

inline std::vector<std::string> only(const std::vector<std::string>& calls, const std::string& suffix) {
  std::vector<std::string> out;
  // The length test keeps the offset from wrapping: for "a.update" and ".update" it is 8 - 7 = 1.
  for (const auto& c : calls)
    if (c.size() > suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0) out.push_back(c);
  return out;
}

}  // namespace testing_core
