#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/IAnalyticsService.h"

// The analytics service of the desktop and headless builds: events never leave the machine.
// Each event is one JSON line in <data folder>/analytics.jsonl,
//   {"name":"sessionScore","params":{"score":12}}
// and a file that would grow past kRotateBytes is first moved to analytics.1.jsonl (replacing
// the older one), so the two files together stay within about twice that size.
//
// Like a platform service it holds events back until its initialization is resumed, and then
// writes them in order. With an empty folder the events are kept nowhere.
class LocalAnalyticsSink final : public IAnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kRotatedFileName = "analytics.1.jsonl";
  static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

  explicit LocalAnalyticsSink(std::filesystem::path dataFolder, std::uintmax_t rotateBytes = kRotateBytes);

  void CustomEvent(std::string_view name, const AnalyticsParams& params) override;
  void SetLimitUserTracking(bool limit) override { limitUserTracking_ = limit; }
  void ResumeInitialization() override;

  bool limitUserTracking() const { return limitUserTracking_; }
  bool initialized() const { return initialized_; }
  const std::filesystem::path& filePath() const { return file_; }
  const std::filesystem::path& rotatedFilePath() const { return rotated_; }

  // The JSON line of one event, without its line break.
  static std::string line(std::string_view name, const AnalyticsParams& params);

 private:
  void append(const std::string& text);

  std::filesystem::path file_, rotated_;
  std::uintmax_t rotateBytes_;
  std::vector<std::string> heldBack_;
  bool initialized_ = false;
  bool limitUserTracking_ = false;
  bool writeFailing_ = false;
};
