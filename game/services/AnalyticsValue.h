#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One named value of an analytics event, with the type the event's definition gives it.
struct AnalyticsValue {
  enum class Type { Int32, Int64, Float, Bool };
  Type type = Type::Int64;
  std::int64_t intValue = 0;
  float floatValue = 0;
  bool boolValue = false;

  static AnalyticsValue int32(std::int32_t v) { return {Type::Int32, v, 0, false}; }
  static AnalyticsValue int64(std::int64_t v) { return {Type::Int64, v, 0, false}; }
  static AnalyticsValue real(float v) { return {Type::Float, 0, v, false}; }
  static AnalyticsValue boolean(bool v) { return {Type::Bool, 0, 0, v}; }
};

// An event's parameters in insertion order.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;
