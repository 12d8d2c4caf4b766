#include "game/records/RecordJsonWriter.h"

#include <cmath>
#include <limits>

#include "engine/core/ShortestFloat.h"
#include "engine/core/Trace.h"

void RecordJsonWriter::member(std::string_view name) {
  if (!firstMember_) out_ += ',';
  firstMember_ = false;
  if (indented_) out_ += "\n  ";
  engine::Trace::appendJsonString(out_, name);
  out_ += indented_ ? ": " : ":";
}

void RecordJsonWriter::integer(std::string_view name, std::int64_t value) {
  member(name);
  out_ += std::to_string(value);
}

void RecordJsonWriter::operator()(std::string_view name, float value) {
  member(name);
  // JSON has no NaN or infinity: such a value would make the whole record unreadable, so it
  // is stored as the nearest number JSON holds.
  if (std::isnan(value)) value = 0;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  // "-0" reads back as the integer 0, so a negative zero would not survive a round trip; its
  // sign means nothing in a record.
  if (value == 0) value = 0;
  char text[32];
  out_.append(text, engine::writeShortestFloat(text, text + sizeof text, value));
}

void RecordJsonWriter::operator()(std::string_view name, bool value) {
  member(name);
  out_ += value ? "true" : "false";
}

void RecordJsonWriter::operator()(std::string_view name, const std::optional<std::string>& value) {
  member(name);
  engine::Trace::appendJsonString(out_, value ? std::string_view(*value) : std::string_view());
}

void RecordJsonWriter::beginArray(std::string_view name) {
  member(name);
  out_ += '[';
  firstItem_ = true;
}

void RecordJsonWriter::arrayItem(std::int64_t value) {
  if (!firstItem_) out_ += indented_ ? ", " : ",";
  firstItem_ = false;
  out_ += std::to_string(value);
}

std::string RecordJsonWriter::finish() {
  if (indented_ && !firstMember_) out_ += '\n';
  out_ += '}';
  return std::move(out_);
}
