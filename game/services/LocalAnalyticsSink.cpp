/*
 * Turns each event into one line of JSON and appends it to a local file. Until
 * ResumeInitialization is called the finished lines wait in heldBack_; that call writes them in
 * arrival order, and later events go straight to append. append also rotates the file, so it
 * checks the size before every write.
 */
#include "game/services/LocalAnalyticsSink.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/PlatformLog.h"
#include "engine/store/AtomicFile.h"

namespace fs = std::filesystem;

LocalAnalyticsSink::LocalAnalyticsSink(fs::path dataFolder, std::uintmax_t rotateBytes)
    : file_(dataFolder.empty() ? fs::path() : dataFolder / kFileName),
      rotated_(dataFolder.empty() ? fs::path() : dataFolder / kRotatedFileName),
      rotateBytes_(rotateBytes) {}

std::string LocalAnalyticsSink::line(std::string_view name, const AnalyticsParams& params) {
  // The ordered type keeps name before params and the parameters in insertion order; the plain
  // json type would sort the keys.
  nlohmann::ordered_json doc;
  doc["name"] = name;
  // Set explicitly, so that an event without parameters still has an empty object here rather than
  // no params key.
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
  // Built on arrival even when it is to be held back, since params is only borrowed for this call.
  std::string text = line(name, params);
  text += '\n';
  if (!initialized_) {
    heldBack_.push_back(std::move(text));
    return;
  }
  append(text);
}

void LocalAnalyticsSink::ResumeInitialization() {
  // Only the first call has an effect, so no held line is written twice.
  if (initialized_) return;
  initialized_ = true;
  for (const std::string& text : heldBack_) append(text);
  heldBack_.clear();
}

void LocalAnalyticsSink::append(const std::string& text) {
  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  // A file that does not exist yet sets ec, which skips the rotation below.
  std::uintmax_t size = fs::file_size(file_, ec);
  // With a limit of 100, a file of 90 bytes takes 10 more but is rotated before 20. An empty file
  // is never rotated, so one event above the limit is still written.
  if (!ec && size > 0 && size + text.size() > rotateBytes_) {
    fs::rename(file_, rotated_, ec);
    if (ec) fs::remove(file_, ec);  // never let one file grow without bound
  }
  // Appends need no atomic replacement: a torn last line is the most a crash can cost, and
  // the next event starts a line of its own.
  const bool ok = engine::AtomicFile::appendLine(file_, text);
  if (ok) {
    writeFailing_ = false;
  } else if (!writeFailing_) {
    writeFailing_ = true;
    engine::PlatformLog::warning("Analytics events could not be written to " + file_.string());
  }
}
