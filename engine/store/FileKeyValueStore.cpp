/*
 * Keeps a map of strings in memory and mirrors it to a JSON file. The constructor settles the two
 * paths and loads from the main file, or from the backup when that gives nothing. After that,
 * reads are answered from memory, while each write or erase changes the map first and then
 * rewrites the whole file from it. Two flags steer this: one records that the last write failed
 * and is cleared by a success, the other stops file writes for the object's lifetime.
 */
#include "engine/store/FileKeyValueStore.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/PlatformLog.h"
#include "engine/store/AtomicFile.h"

namespace engine {
namespace fs = std::filesystem;

FileKeyValueStore::FileKeyValueStore(fs::path dataDir, Trace* trace) : MemoryKeyValueStore(trace) {
  if (dataDir.empty()) {
    // Both flags are needed: one makes writable() report false, the other stops persist() before
    // it uses the paths, which stay empty here.
    writeFailing_ = memoryOnly_ = true;
    PlatformLog::warning("No data folder is known: saved values are kept in memory only");
    return;
  }
  file_ = dataDir / kFileName;
  backup_ = file_;
  backup_ += kBackupSuffix;
  load();
}

void FileKeyValueStore::write(std::string_view key, std::string_view text) {
  MemoryKeyValueStore::write(key, text);
  persist();
}

void FileKeyValueStore::erase(std::string_view key) {
  MemoryKeyValueStore::erase(key);
  persist();
}

std::optional<FileKeyValueStore::Values> FileKeyValueStore::readValues(const fs::path& file,
                                                                         std::string& problem) const {
  // Cleared on each call, because load() passes the same string for both files and takes an empty
  // one to mean a missing file.
  problem.clear();
  std::string text;
  if (int err = AtomicFile::read(file, text); err != 0) {
    // A folder on the way that is missing or not a folder means there is no file yet.
    if (err != ENOENT && err != ENOTDIR) problem = AtomicFile::readProblem(err);
    return std::nullopt;
  }
  // The false turns off exceptions, so malformed text comes back as a discarded value.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    problem = text.empty() ? "the file is empty" : "not JSON";
    return std::nullopt;
  }
  if (!root.is_object()) {
    problem = "not a JSON object";
    return std::nullopt;
  }
  Values values;
  for (auto it = root.begin(); it != root.end(); ++it) {
    // One non-string member rejects the whole file; skipping it would lose it at the next
    // persist(), which writes only what is in the map.
    if (!it.value().is_string()) {
      problem = "the member \"" + it.key() + "\" is not a string";
      return std::nullopt;
    }
    values.emplace(it.key(), it.value().get<std::string>());
  }
  return values;
}

void FileKeyValueStore::load() {
  std::string problem;
  for (const fs::path* file : {&file_, &backup_}) {
    if (std::optional<Values> values = readValues(*file, problem)) {
      if (file == &backup_) PlatformLog::info("Read the saved values from the backup " + backup_.string());
      // Bypasses set() and write(), so loading neither emits trace events nor rewrites the file.
      replaceValues(std::move(*values));
      return;
    }
    if (problem.empty()) continue;
    fs::path aside = AtomicFile::setAside(*file);
    std::string text = "The store file " + file->string() + " cannot be read (" + problem + ")";
    if (aside.empty()) {
      // Writing would replace the only copy of what may still be rescued by hand.
      text += "; it cannot be moved aside either, so saved values are kept in memory only";
      writeFailing_ = memoryOnly_ = true;
    } else {
      text += "; kept aside as " + aside.string();
    }
    PlatformLog::warning(text);
  }
}

void FileKeyValueStore::persist() {
  if (memoryOnly_) return;
  nlohmann::json root = nlohmann::json::object();
  for (const auto& [key, text] : values()) root[key] = text;
  // Invalid UTF-8 cannot be written as JSON; it is replaced rather than losing the write.
  std::string content = root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
  content += '\n';
  std::string error;
  if (AtomicFile::replace(file_, content, backup_, error)) {
    writeFailing_ = false;
    return;
  }
  // Warns only on the first failure in a row; a successful write resets the flag, so a later
  // failure is reported again.
  if (!writeFailing_) PlatformLog::warning("The saved values cannot be written (" + error + "); they are kept in memory only");
  writeFailing_ = true;
}

}  // namespace engine
