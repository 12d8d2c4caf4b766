#pragma once
#include "engine/core/Component.h"

// Switches the analytics service on, with limited user tracking, before its first frame.
class AnalyticsStart : public engine::Component {
  CP_COMPONENT(AnalyticsStart)
 public:
  void start() override;
};
