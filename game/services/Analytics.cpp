/*
 * Sends named events with typed parameters to the analytics service and mirrors them in the trace.
 * SendProgress and SendSessionScore only build the parameters; CustomEvent does the delivery for
 * both.
 */
#include "game/services/Analytics.h"

#include "engine/core/World.h"
#include "game/records/Progress.h"
#include "game/services/IAnalyticsService.h"

void Analytics::CustomEvent(engine::World& world, std::string_view name, const AnalyticsParams& params) {
  if (world.trace().enabled()) {
    auto line = world.trace().event("analytics");
    line.str("name", name);
    for (const auto& [key, value] : params) {
      // Both integer types share intValue. A type without a case would be left out of the trace
      // line, though the service would still receive it.
      switch (value.type) {
        case AnalyticsValue::Type::Int32:
        case AnalyticsValue::Type::Int64: line.num(key, value.intValue); break;
        case AnalyticsValue::Type::Float: line.num(key, value.floatValue); break;
        case AnalyticsValue::Type::Bool: line.flag(key, value.boolValue); break;
      }
    }
  }
  // The service is optional and independent of tracing: either can be absent without stopping the
  // other.
  if (auto* service = world.tryService<IAnalyticsService>()) service->CustomEvent(name, params);
}

void Analytics::SendProgress(engine::World& world) {
  // These values come from Progress alone, so a session not yet folded into it is not included.
  CustomEvent(world, "progress",
              {{"bestSessionScore", AnalyticsValue::int64(Progress::bestSessionScore())},
               {"bestSessionTime", AnalyticsValue::real(Progress::bestSessionTime())},
               {"numOfFinish", AnalyticsValue::int32(Progress::numOfFinish())},
               {"totalTime", AnalyticsValue::real(Progress::totalTime())},
               {"totalScore", AnalyticsValue::int64(Progress::totalScore())},
               {"hotokeFound", AnalyticsValue::boolean(Progress::hotokeFound())}});
}

void Analytics::SendSessionScore(engine::World& world, std::int64_t score) {
  CustomEvent(world, "sessionScore", {{"score", AnalyticsValue::int64(score)}});
}
