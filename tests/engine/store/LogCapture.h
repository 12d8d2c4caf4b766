/*
 * Swaps the platform log's sink for one that appends each message to a list, and puts the earlier
 * sink back on destruction, so captures that overlap must end in reverse order.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/PlatformLog.h"

namespace testing_store {

// Collects what is written to the platform log while it lives.
class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string channel;
    std::string text;
  };

  // The sink holds `this`, so the object must stay at one address; hence no copying.
  LogCapture()
      : previous_(engine::PlatformLog::setSink([this](engine::LogLevel level, std::string_view channel,
                                                       std::string_view text) {
          lines.push_back({level, std::string(channel), std::string(text)});
        })) {}
  ~LogCapture() { engine::PlatformLog::setSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> texts(engine::LogLevel level) const {
    std::vector<std::string> out;
    for (const Line& line : lines)
      if (line.level == level) out.push_back(line.text);
    return out;
  }
  std::vector<std::string> warnings() const { return texts(engine::LogLevel::Warning); }

  // Declared before `previous_`, so the list already exists when the sink is installed.
  std::vector<Line> lines;

 private:
  engine::PlatformLog::Sink previous_;
};

}  // namespace testing_store
