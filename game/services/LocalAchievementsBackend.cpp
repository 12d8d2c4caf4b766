/*
 * Keeps unlocked ids and stats in memory and mirrors them to one JSON file. The constructor loads
 * that file, and queries then read only the two containers. Every change marks the data dirty;
 * persist rewrites the whole file, straight after an unlock, a clear or a full reset, while a
 * changed stat waits for one of these or for flush. writtenStats_ holds the stats as of the last
 * load or persist, so that the trace shows only what changed.
 */
#include "game/services/LocalAchievementsBackend.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/FiniteFloat.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/store/AtomicFile.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::optional<std::int32_t> int32Of(const json& value) {
  // Compared as uint64 before any narrowing: read as int64, 18446744073709551615 would become -1
  // and pass the range test below.
  if (value.is_number_unsigned())
    return value.get<std::uint64_t>() <= INT32_MAX ? std::optional<std::int32_t>(value.get<std::int32_t>()) : std::nullopt;
  const auto v = value.get<std::int64_t>();
  return v >= INT32_MIN && v <= INT32_MAX ? std::optional<std::int32_t>(static_cast<std::int32_t>(v)) : std::nullopt;
}

}  // namespace

LocalAchievementsBackend::LocalAchievementsBackend(fs::path dataFolder, const engine::Time& time, engine::Trace* trace)
    : file_(dataFolder.empty() ? fs::path() : dataFolder / kFileName), time_(time), trace_(trace) {
  load();
}

void LocalAchievementsBackend::Init() {
  // Negative means not started. A repeated call keeps the first start time, so it cannot prolong
  // the wait.
  if (initStartedAt_ < 0) initStartedAt_ = time_.unscaledTime;
}

bool LocalAchievementsBackend::initialized() const {
  return initStartedAt_ >= 0 && time_.unscaledTime - initStartedAt_ >= kStartupSeconds;
}

void LocalAchievementsBackend::UnlockAchievement(std::string_view id) {
  // An id that is already unlocked ends here, so repeating an unlock costs no file write.
  if (!unlocked_.emplace(id).second) return;
  dirty_ = true;
  persist();
}

void LocalAchievementsBackend::ClearAchievement(std::string_view id) {
  auto it = unlocked_.find(id);
  if (it == unlocked_.end()) return;
  unlocked_.erase(it);
  dirty_ = true;
  persist();
}

bool LocalAchievementsBackend::IsAchievementUnlocked(std::string_view id) const { return unlocked_.find(id) != unlocked_.end(); }

std::int32_t LocalAchievementsBackend::GetStat(std::string_view id) const {
  auto it = stats_.find(id);
  if (it == stats_.end()) return 0;
  // A float stat is truncated toward zero: 12.9 reads as 12.
  return it->second.isFloat ? static_cast<std::int32_t>(it->second.floatValue) : it->second.intValue;
}

void LocalAchievementsBackend::SetStat(std::string_view id, std::int32_t value) { setStat(id, {false, value, 0}); }
void LocalAchievementsBackend::SetStat(std::string_view id, float value) { setStat(id, {true, 0, value}); }

void LocalAchievementsBackend::setStat(std::string_view id, Stat value) {
  auto it = stats_.find(id);
  if (it == stats_.end()) {
    stats_.emplace(std::string(id), value);
  } else if (it->second == value) {
    // An equal value leaves dirty_ alone, so flush has nothing to write for it. The type is
    // compared too: integer 3 replaced by float 3 counts as a change.
    return;
  } else {
    it->second = value;
  }
  // No persist here, unlike the unlocks: stats are set every frame, and each write replaces the
  // whole file.
  dirty_ = true;
}

void LocalAchievementsBackend::ClearAll() {
  unlocked_.clear();
  stats_.clear();
  dirty_ = true;
  persist();
}

void LocalAchievementsBackend::flush() {
  if (dirty_) persist();
}

void LocalAchievementsBackend::load() {
  if (file_.empty()) return;
  std::string text;
  int err = engine::AtomicFile::read(file_, text);
  // No file yet is the normal first start, not a problem to report.
  if (err == ENOENT) return;
  std::string problem = err ? engine::AtomicFile::readProblem(err) : std::string();
  if (!err) {
    // With exceptions off, malformed text yields a discarded value. That is no object, so it takes
    // the same path as a file of the wrong shape.
    json doc = json::parse(text, nullptr, false);
    const json* ids = doc.is_object() && doc.contains("achievements") ? &doc["achievements"] : nullptr;
    const json* stats = doc.is_object() && doc.contains("stats") ? &doc["stats"] : nullptr;
    if (!ids || !stats || !ids->is_array() || !stats->is_object()) {
      problem = "not an achievements file";
    } else {
      for (const json& id : *ids)
        if (id.is_string()) unlocked_.insert(id.get<std::string>());
      // A stat outside its type's range is dropped rather than converted with undefined results.
      for (auto it = stats->begin(); it != stats->end(); ++it) {
        if (it->is_number_integer()) {
          if (auto value = int32Of(*it)) stats_[it.key()] = {false, *value, 0};
        } else if (it->is_number()) {
          if (auto value = engine::finiteFloat(it->get<double>())) stats_[it.key()] = {true, 0, *value};
        }
      }
      // What was just loaded counts as written, so the first persist does not trace every old stat
      // again.
      writtenStats_ = stats_;
      return;
    }
  }
  // Kept for inspection rather than overwritten by the next unlock.
  fs::path aside = engine::AtomicFile::setAside(file_);
  engine::PlatformLog::warning("Achievements file " + file_.string() + " could not be read (" + problem + "); " +
                               (aside.empty() ? std::string("starting empty") : "set aside as " + aside.string()));
  // The unreadable file could not be moved away, so the path is dropped: later changes stay in
  // memory and that file is never overwritten.
  if (aside.empty()) file_.clear();
}

void LocalAchievementsBackend::persist() {
  dirty_ = false;
  if (trace_ && trace_->enabled())
    for (const auto& [name, stat] : stats_) {
      // A stat is traced only if it is new or differs from the last persist, in value or in type.
      auto old = writtenStats_.find(name);
      if (old != writtenStats_.end() && old->second == stat) continue;
      auto line = trace_->event("achievement");
      line.str("id", name).str("op", "stat");
      if (stat.isFloat) line.num("value", stat.floatValue);
      else line.num("value", stat.intValue);
    }
  // Updated before the empty-path return, so tracing by difference also works in a run that writes
  // no file.
  writtenStats_ = stats_;
  if (file_.empty()) return;

  json doc = {{"achievements", json::array()}, {"stats", json::object()}};
  for (const std::string& id : unlocked_) doc["achievements"].push_back(id);
  for (const auto& [name, stat] : stats_) {
    // A whole float such as 5 is written as 5.0, so load sees a float again and the stat keeps its
    // type.
    if (stat.isFloat) doc["stats"][name] = stat.floatValue;
    else doc["stats"][name] = stat.intValue;
  }
  std::string error;
  fs::path backup = file_;
  // += joins without a separator, giving achievements.json.bak beside the file; / would make it a
  // path inside it.
  backup += kBackupSuffix;
  if (engine::AtomicFile::replace(file_, doc.dump(2) + "\n", backup, error)) {
    // A success rearms the warning, so a later run of failures is reported once again.
    writeFailing_ = false;
  } else if (!writeFailing_) {
    // Said once; the achievements stay in memory and the next write tries again.
    writeFailing_ = true;
    engine::PlatformLog::warning("Achievements could not be written: " + error);
  }
}
