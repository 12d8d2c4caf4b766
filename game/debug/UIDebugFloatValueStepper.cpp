/*
 * Reads the chosen time from the progress record each frame, lets debug_stepper work out the new
 * value from the clicks and limits, then stores and shows it.
 */
#include "game/debug/UIDebugFloatValueStepper.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "game/debug/DebugStepper.h"
#include "game/records/Progress.h"

void UIDebugFloatValueStepper::update() {
  float v = 0;
  switch (property) {
    case Property::TotalTime: v = Progress::totalTime(); break;
    case Property::BestSessionTime: v = Progress::bestSessionTime(); break;
    default:
      throw std::out_of_range("UIDebugFloatValueStepper: no property " + std::to_string(static_cast<std::int32_t>(property)));
  }
  v = debug_stepper::stepped(v, min, max, increment, debug_stepper::clicked(addButton), debug_stepper::clicked(subButton));
  if (property == Property::TotalTime)
    Progress::totalTime(v);
  else
    Progress::bestSessionTime(v);
  debug_stepper::show<float>(text, v, shown_, hasShown_, [](float x) {
    // The largest float has 39 digits before the point, so with sign, point, decimal and
    // terminator it needs 43 of these bytes.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", double(x));
    return std::string(buffer);
  });
}
