#include "game/services/LocalAnalyticsSink.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/PlatformLog.h"

namespace fs = std::filesystem;

namespace {

// Whether the file's last byte is not a newline; leaves the stream ready to append.
bool endsMidLine(std::FILE* file) {
  bool torn = false;
  if (std::fseek(file, -1, SEEK_END) == 0) {
    const int last = std::fgetc(file);
    torn = last != EOF && last != '\n';
  }
  // Switching from reading to writing needs a seek; appends go to the end whatever it is.
  std::fseek(file, 0, SEEK_END);
  return torn;
}

}  // namespace

LocalAnalyticsSink::LocalAnalyticsSink(fs::path dataFolder, std::uintmax_t rotateBytes)
    : file_(dataFolder.empty() ? fs::path() : dataFolder / kFileName),
      rotated_(dataFolder.empty() ? fs::path() : dataFolder / kRotatedFileName),
      rotateBytes_(rotateBytes) {}

std::string LocalAnalyticsSink::line(std::string_view name, const AnalyticsParams& params) {
  nlohmann::ordered_json doc;
  doc["name"] = name;
  doc["params"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) {
    switch (value.type) {
      case AnalyticsValue::Type::Int32:
      case AnalyticsValue::Type::Int64: doc["params"][key] = value.intValue; break;
      case AnalyticsValue::Type::Float: doc["params"][key] = value.floatValue; break;
      case AnalyticsValue::Type::Bool: doc["params"][key] = value.boolValue; break;
    }
  }
  return doc.dump();
}

void LocalAnalyticsSink::CustomEvent(std::string_view name, const AnalyticsParams& params) {
  if (file_.empty()) return;
  std::string text = line(name, params);
  text += '\n';
  if (!initialized_) {
    heldBack_.push_back(std::move(text));
    return;
  }
  append(text);
}

void LocalAnalyticsSink::ResumeInitialization() {
  if (initialized_) return;
  initialized_ = true;
  for (const std::string& text : heldBack_) append(text);
  heldBack_.clear();
}

void LocalAnalyticsSink::append(const std::string& text) {
  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  std::uintmax_t size = fs::file_size(file_, ec);
  if (!ec && size > 0 && size + text.size() > rotateBytes_) {
    fs::rename(file_, rotated_, ec);
    if (ec) fs::remove(file_, ec);  // never let one file grow without bound
  }
  // Appends need no atomic replacement: a torn last line is the most a crash can cost, as
  // long as the next event starts a line of its own instead of joining the torn one.
  std::FILE* out = std::fopen(file_.c_str(), "a+b");
  bool ok = out && (!endsMidLine(out) || std::fputc('\n', out) != EOF) &&
            std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (out && std::fclose(out) != 0) ok = false;
  if (ok) {
    writeFailing_ = false;
  } else if (!writeFailing_) {
    writeFailing_ = true;
    engine::PlatformLog::warning("Analytics events could not be written to " + file_.string());
  }
}
