#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

// Names its node `prefix` followed by `count`, for rows made in numbers (a list's entries),
// so traces and probes can tell them apart.
class GeneratedObjectName : public engine::Component {
  CP_COMPONENT(GeneratedObjectName)
 public:
  static constexpr int kFrameOrder = -9999;
  std::string prefix;
  std::int32_t count = 0;

  void awake() override { UpdateName(); }
  void UpdateName();
};
