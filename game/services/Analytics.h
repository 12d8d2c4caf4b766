#pragma once
#include <cstdint>
#include <string_view>

#include "game/services/AnalyticsValue.h"

namespace engine {
class World;
}

// Where the game sends its analytics events: traced as "analytics" (the name and every
// parameter as a field), then handed to the world's IAnalyticsService if there is one.
class Analytics {
 public:
  static void CustomEvent(engine::World& world, std::string_view name, const AnalyticsParams& params);
  // "progress" with the six progress values, sent by the start-up pass after the fold.
  static void SendProgress(engine::World& world);
  // "sessionScore" with "score".
  static void SendSessionScore(engine::World& world, std::int64_t score);
};
