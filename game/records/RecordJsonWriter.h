#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/records/CountArithmetic.h"

// Writes a record's Data object as one JSON object, members in declaration order. A Data
// class lists its fields with
//   template <class Self, class Visitor> static void visitFields(Self& self, Visitor& v);
// calling v(name, field) for each (and v(name, field, formerName) for a renamed field).
//
// Floats are written in the shortest form that reads back as the same float (0.1, not the
// double nearest to it), which a general JSON library cannot be told to do.
class RecordJsonWriter {
 public:
  enum class Style { Compact, Indented };

  template <class T>
  static std::string write(const T& data, Style style) {
    RecordJsonWriter writer(style);
    T::visitFields(data, writer);
    return writer.finish();
  }

  explicit RecordJsonWriter(Style style) : indented_(style == Style::Indented) {}

  void operator()(std::string_view name, std::int32_t value) { integer(name, value); }
  void operator()(std::string_view name, std::int64_t value) { integer(name, value); }
  void operator()(std::string_view name, float value);
  void operator()(std::string_view name, bool value);
  // An absent text is written as the empty string; readers treat both alike.
  void operator()(std::string_view name, const std::optional<std::string>& value);
  template <class E>
    requires std::is_enum_v<E>
  void operator()(std::string_view name, E value) {
    integer(name, static_cast<std::int64_t>(value));
  }
  template <class E>
    requires std::is_enum_v<E>
  void operator()(std::string_view name, const std::vector<E>& values) {
    beginArray(name);
    for (E v : values) arrayItem(static_cast<std::int64_t>(v));
    out_ += ']';
  }
  void operator()(std::string_view name, std::int64_t value, CountField) { integer(name, value); }
  template <class V>
  void operator()(std::string_view name, const V& value, std::string_view /*formerName*/) {
    (*this)(name, value);
  }

  std::string finish();

 private:
  void member(std::string_view name);
  void integer(std::string_view name, std::int64_t value);
  void beginArray(std::string_view name);
  void arrayItem(std::int64_t value);

  std::string out_ = "{";
  bool indented_;
  bool firstMember_ = true;
  bool firstItem_ = true;
};
