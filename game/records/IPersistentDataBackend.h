#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "game/records/RecordJsonReader.h"
#include "game/records/RecordJsonWriter.h"

// Where records are stored, each as one compact JSON text under its key. Implementations
// only move texts; turning records into text and back is the same for all of them.
class IPersistentDataBackend {
 public:
  virtual ~IPersistentDataBackend() = default;
  virtual std::string_view className() const = 0;

  // The record stored under the key, or nothing when none is. Stored text that is no valid
  // record also gives nothing, with `problem` (when given) saying why.
  template <class T>
  std::optional<T> Load(const std::string& fileName, std::string* problem = nullptr) {
    std::optional<std::string> text = loadText(fileName);
    if (!text) return std::nullopt;
    return RecordJsonReader::read<T>(*text, problem);
  }

  // Stores the record under the key; true on success.
  template <class T>
  bool Save(const std::string& fileName, const T& data) {
    return saveText(fileName, RecordJsonWriter::write(data, RecordJsonWriter::Style::Compact));
  }

 protected:
  virtual std::optional<std::string> loadText(const std::string& fileName) = 0;
  virtual bool saveText(const std::string& fileName, const std::string& text) = 0;
};
