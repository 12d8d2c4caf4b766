/*
 * Parses the text once into a JSON tree, then fills one field for each call a Data class makes
 * from visitFields. Each call looks its member up, checks type and range, and assigns only when
 * both fit. A mismatch goes to fail, which collects messages in problem_ and lets the remaining
 * fields be read. Unusable text makes each lookup return null, so the fields keep their values.
 */
#include "game/records/RecordJsonReader.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/FiniteFloat.h"
#include "game/records/OverflowTolerantJson.h"

RecordJsonReader::RecordJsonReader(std::string_view text)
    : root_(std::make_unique<nlohmann::json>(parseOverflowTolerant(text))) {
  // A discarded value marks a failed parse. usable_ stays false for it and for valid JSON such as
  // an array, whose members have no names.
  if (root_->is_discarded())
    problem_ = "not JSON";
  else if (!root_->is_object())
    problem_ = "not a JSON object";
  else
    usable_ = true;
}

// Defined here because the header only forward-declares the JSON type, and unique_ptr needs the
// complete type to delete it.
RecordJsonReader::~RecordJsonReader() = default;

bool RecordJsonReader::has(std::string_view name) const { return usable_ && root_->contains(name); }

const nlohmann::json* RecordJsonReader::member(std::string_view name) const {
  if (!usable_) return nullptr;
  auto it = root_->find(name);
  // The pointer refers into root_, so it must not outlive the reader.
  return it == root_->end() ? nullptr : &*it;
}

void RecordJsonReader::fail(std::string_view name, const char* expected) {
  if (!problem_.empty()) problem_ += "; ";
  problem_.append("the member \"").append(name).append("\" is not ").append(expected);
}

// Returns whether the value is an integer within the range. out may be overwritten even when the
// result is false, so callers use it only on true. A number such as 5.0 is held as floating point
// and is rejected.
bool RecordJsonReader::integer(std::string_view name, const nlohmann::json& value, std::int64_t min,
                               std::int64_t max, std::int64_t& out) {
  bool fits = false;
  // This test must come first, because is_number_integer is also true for unsigned values, and
  // reading one above the 64-bit signed maximum as signed would turn it negative.
  if (value.is_number_unsigned()) {
    auto u = value.get<std::uint64_t>();
    // Compared as unsigned, before the cast can wrap: 3000000000 exceeds the 32-bit maximum
    // 2147483647 and fails. min needs no test, since the callers pass a negative one.
    fits = u <= static_cast<std::uint64_t>(max);
    out = static_cast<std::int64_t>(u);
  } else if (value.is_number_integer()) {
    out = value.get<std::int64_t>();
    fits = out >= min && out <= max;
  }
  if (!fits)
    fail(name, max == std::numeric_limits<std::int32_t>::max()   ? "a 32-bit integer"
               : max == std::numeric_limits<std::int64_t>::max() ? "a 64-bit integer"
                                                                 : "a count within +-2^62");
  return fits;
}

template <class I>
void RecordJsonReader::integerMember(std::string_view name, I& value) {
  // Starting from the current value means a missing or damaged member casts back to what the field
  // already held.
  std::int64_t v = value;
  integerMember(name, v, std::numeric_limits<I>::min(), std::numeric_limits<I>::max());
  value = static_cast<I>(v);
}

void RecordJsonReader::integerMember(std::string_view name, std::int64_t& value, std::int64_t min, std::int64_t max) {
  const nlohmann::json* m = member(name);
  // A separate variable keeps a rejected number out of the field.
  std::int64_t v = 0;
  if (m && integer(name, *m, min, max, v)) value = v;
}

void RecordJsonReader::operator()(std::string_view name, std::int32_t& value) { integerMember(name, value); }
void RecordJsonReader::operator()(std::string_view name, std::int64_t& value) { integerMember(name, value); }
void RecordJsonReader::operator()(std::string_view name, std::int64_t& value, CountField) {
  integerMember(name, value, -counts::kMaxCount, counts::kMaxCount);
}

void RecordJsonReader::operator()(std::string_view name, float& value) {
  const nlohmann::json* m = member(name);
  if (!m) return;
  // Whole numbers are accepted too, as is_number covers both kinds. The value is read as a double
  // and narrowed by finiteFloat, whose empty result is reported as damage.
  std::optional<float> number = m->is_number() ? engine::finiteFloat(m->get<double>()) : std::nullopt;
  if (number)
    value = *number;
  else
    fail(name, "a number in the range of a float");
}

void RecordJsonReader::operator()(std::string_view name, bool& value) {
  const nlohmann::json* m = member(name);
  if (!m) return;
  if (m->is_boolean())
    value = m->get<bool>();
  else
    fail(name, "true or false");
}

void RecordJsonReader::operator()(std::string_view name, std::optional<std::string>& value) {
  const nlohmann::json* m = member(name);
  if (!m) return;
  if (m->is_null()) {
    value.reset();
  } else if (m->is_string()) {
    const auto& text = m->get_ref<const std::string&>();
    value = text.empty() ? std::nullopt : std::optional<std::string>(text);
  } else {
    fail(name, "a string");
  }
}

// False means missing or damaged, and the caller then keeps its old list. An empty array returns
// true and so clears the list. For [1, 2, "x"] out already holds 1 and 2 on failure, which is
// harmless only because the caller passes a scratch vector.
bool RecordJsonReader::integers(std::string_view name, std::vector<std::int32_t>& out) {
  const nlohmann::json* m = member(name);
  if (!m) return false;
  if (!m->is_array()) {
    fail(name, "an array of numbers");
    return false;
  }
  out.reserve(m->size());
  for (const nlohmann::json& item : *m) {
    std::int64_t v = 0;
    if (!integer(name, item, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), v))
      return false;
    out.push_back(static_cast<std::int32_t>(v));
  }
  return true;
}
