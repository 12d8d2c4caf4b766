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

  // The record stored under the key, or nothing when none is. Damaged stored text gives the
  // fields that read well (see RecordJsonReader), with `problem` (when given) saying what was
  // damaged; the damaged text is then copied under a key of its own, so that no later save
  // of the record overwrites the only copy, and `keptAs` names that key ("" when the text
  // could not be kept).
  template <class T>
  std::optional<T> Load(const std::string& fileName, std::string* problem = nullptr, std::string* keptAs = nullptr) {
    std::optional<std::string> text = loadText(fileName);
    if (!text) return std::nullopt;
    std::string damage;
    T data = RecordJsonReader::read<T>(*text, &damage);
    if (!damage.empty()) {
      std::string aside = keepAside(fileName, *text);
      if (keptAs) *keptAs = std::move(aside);
    }
    if (problem) *problem = std::move(damage);
    return data;
  }

  // Stores the record under the key; true on success.
  template <class T>
  bool Save(const std::string& fileName, const T& data) {
    return saveText(fileName, RecordJsonWriter::write(data, RecordJsonWriter::Style::Compact));
  }

 protected:
  virtual std::optional<std::string> loadText(const std::string& fileName) = 0;
  virtual bool saveText(const std::string& fileName, const std::string& text) = 0;
  // Stores `text` under "<fileName>.corrupt-<n>" with the first n not yet taken; returns that
  // key, or "" when it cannot be stored.
  virtual std::string keepAside(const std::string& fileName, const std::string& text) = 0;
};
