#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/MemoryKeyValueStore.h"

namespace engine {

// The desktop and headless store: one JSON object of key to string in
// <data dir>/prefs.json, read once at construction and replaced atomically at every write
// (see AtomicFile), with the previous file kept as prefs.json.bak.
//
// Nothing here reaches the game as an exception or a crash. A file that cannot be read is
// reported, set aside under a new name and replaced by the backup (or an empty store); a
// folder that cannot be written is reported once and the store goes on in memory, trying
// the file again at the next write. An unreadable file that cannot be set aside is never
// overwritten: the store then stays in memory.
class FileKeyValueStore final : public MemoryKeyValueStore {
 public:
  static constexpr const char* kFileName = "prefs.json";
  static constexpr const char* kBackupSuffix = ".bak";

  // An empty `dataDir` (no data folder known) keeps the values in memory only.
  explicit FileKeyValueStore(std::filesystem::path dataDir, Trace* trace = nullptr);

  const std::filesystem::path& filePath() const { return file_; }
  const std::filesystem::path& backupPath() const { return backup_; }
  // False while the last write could not reach the file.
  bool writable() const { return !writeFailing_; }

 protected:
  void write(std::string_view key, std::string_view text) override;
  void erase(std::string_view key) override;

 private:
  void load();
  // The values in `file`, or nothing when it is missing (problem empty) or unreadable.
  std::optional<Values> readValues(const std::filesystem::path& file, std::string& problem) const;
  void persist();

  std::filesystem::path file_;
  std::filesystem::path backup_;
  bool writeFailing_ = false;
  bool memoryOnly_ = false;  // no data folder, or an unreadable file that could not be moved aside
};

}  // namespace engine
