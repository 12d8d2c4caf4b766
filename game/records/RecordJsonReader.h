#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/records/CountArithmetic.h"

// Reads a record's Data object from its stored JSON text by member name (see
// RecordJsonWriter for how a Data class lists its fields). A missing member keeps the value
// the field already has; members the class does not have are ignored. A damaged member (of
// the wrong type or out of its field's range) also keeps the field's value while every other
// field is still read, so one bad member never costs the player the rest of the record;
// `problem` then lists what was damaged. Text that is not a JSON object reads as defaults.
class RecordJsonReader {
 public:
  template <class T>
  static T read(std::string_view text, std::string* problem) {
    RecordJsonReader reader(text);
    T data{};
    T::visitFields(data, reader);
    if (problem) *problem = reader.problem_;
    return data;
  }

  explicit RecordJsonReader(std::string_view text);
  ~RecordJsonReader();
  RecordJsonReader(const RecordJsonReader&) = delete;
  RecordJsonReader& operator=(const RecordJsonReader&) = delete;

  // Whether the text is a JSON object (whose members can be read at all).
  bool usable() const { return usable_; }
  bool has(std::string_view name) const;

  void operator()(std::string_view name, std::int32_t& value);
  void operator()(std::string_view name, std::int64_t& value);
  void operator()(std::string_view name, std::int64_t& value, CountField);
  void operator()(std::string_view name, float& value);
  void operator()(std::string_view name, bool& value);
  // Null and the empty string both read as absent.
  void operator()(std::string_view name, std::optional<std::string>& value);
  // Any 32-bit number is kept, also one the enumeration does not name.
  template <class E>
    requires std::is_enum_v<E>
  void operator()(std::string_view name, E& value) {
    auto raw = static_cast<std::int32_t>(value);
    (*this)(name, raw);
    value = static_cast<E>(raw);
  }
  template <class E>
    requires std::is_enum_v<E>
  void operator()(std::string_view name, std::vector<E>& values) {
    std::vector<std::int32_t> raw;
    if (!integers(name, raw)) return;
    values.clear();
    for (std::int32_t v : raw) values.push_back(static_cast<E>(v));
  }
  // A renamed field: its former name is read when the text does not have the current one.
  template <class V>
  void operator()(std::string_view name, V& value, std::string_view formerName) {
    (*this)(!has(name) && has(formerName) ? formerName : name, value);
  }

 private:
  // The member, or null when it is missing or the text is unusable.
  const nlohmann::json* member(std::string_view name) const;
  template <class I>
  void integerMember(std::string_view name, I& value);
  void integerMember(std::string_view name, std::int64_t& value, std::int64_t min, std::int64_t max);
  bool integers(std::string_view name, std::vector<std::int32_t>& out);
  bool integer(std::string_view name, const nlohmann::json& value, std::int64_t min, std::int64_t max,
               std::int64_t& out);
  void fail(std::string_view name, const char* expected);

  std::unique_ptr<nlohmann::json> root_;
  bool usable_ = false;
  std::string problem_;
};
