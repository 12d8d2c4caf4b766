/*
 * Reads the chosen number from the progress record each frame, steps it by the button clicks
 * within the limits, then stores and shows it. The finish count is stepped in 32 bits and the
 * scores in 64.
 */
#include "game/debug/UIDebugIntValueStepper.h"

#include <stdexcept>
#include <string>

#include "game/debug/DebugStepper.h"
#include "game/records/Progress.h"

void UIDebugIntValueStepper::update() {
  std::int64_t v = 0;
  switch (property) {
    case Property::NumOfFinish: v = Progress::numOfFinish(); break;
    case Property::TotalScore: v = Progress::totalScore(); break;
    case Property::BestSessionScore: v = Progress::bestSessionScore(); break;
    default:
      throw std::out_of_range("UIDebugIntValueStepper: no property " + std::to_string(static_cast<std::int32_t>(property)));
  }
  const bool add = debug_stepper::clicked(addButton), sub = debug_stepper::clicked(subButton);
  if (property == Property::NumOfFinish) {
    const auto n = debug_stepper::stepped<std::int32_t>(static_cast<std::int32_t>(v), min, max, increment, add, sub);
    Progress::numOfFinish(n);
    // Copied back so that the text below shows the stepped count and not the one read at the
    // start.
    v = n;
  } else {
    v = debug_stepper::stepped<std::int64_t>(v, min, max, increment, add, sub);
    if (property == Property::TotalScore)
      Progress::totalScore(v);
    else
      Progress::bestSessionScore(v);
  }
  debug_stepper::show<std::int64_t>(text, v, shown_, hasShown_, [](std::int64_t x) { return std::to_string(x); });
}
