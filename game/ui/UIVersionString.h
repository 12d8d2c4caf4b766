#pragma once
#include "engine/core/Component.h"

// "<version> / <revision>": which build a player runs, for bug reports.
class UIVersionString : public engine::Component {
  CP_COMPONENT(UIVersionString)
 public:
  static constexpr std::size_t kRevisionLength = 10;

  void awake() override;
};
