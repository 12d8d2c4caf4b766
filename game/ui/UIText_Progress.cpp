/*
 * Selects one record value by property and writes it to the node's text on each update. Scores go
 * through NumberText and times through TimeString, which formats into a stack buffer owned by
 * update.
 */
#include "game/ui/UIText_Progress.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/records/GameSession.h"
#include "game/records/Progress.h"
#include "game/records/ProgressAndSession.h"
#include "game/ui/NumberText.h"

std::string_view UIText_Progress::TimeString(float seconds, char (&buffer)[32]) {
  // Rounding to whole milliseconds before splitting lets carries reach the larger units: 59.9996 s
  // becomes 60000 ms and reads 01:00.000, not 00:59.1000. A negative time is shown by its size,
  // without a sign.
  const long long ms = std::llabs(std::llround(static_cast<double>(seconds) * 1000.0));
  const long long hours = ms / 3600000;
  const int minutes = static_cast<int>(ms / 60000 % 60);
  const int secs = static_cast<int>(ms / 1000 % 60);
  const int millis = static_cast<int>(ms % 1000);
  int n = hours > 0 ? std::snprintf(buffer, sizeof buffer, "%lld:%02d:%02d.%03d", hours, minutes, secs, millis)
                    : std::snprintf(buffer, sizeof buffer, "%02d:%02d.%03d", minutes, secs, millis);
  // The view points into the caller's buffer, so it is valid only while that buffer lives and is
  // not rewritten. A formatting error gives an empty view.
  return {buffer, static_cast<std::size_t>(n < 0 ? 0 : n)};
}

void UIText_Progress::update() {
  auto* text = node().getComponent<engine::ui::Text>();
  if (!text) return;
  char buffer[32];
  switch (property) {
    case Property::TotalScore: text->setText(NumberText(ProgressAndSession::totalScore()).view()); return;
    case Property::BestSessionScore: text->setText(NumberText(Progress::bestSessionScore()).view()); return;
    case Property::TotalTime: text->setText(TimeString(ProgressAndSession::totalTime(), buffer)); return;
    // The progress record keeps the best session's time; it reads like every other time.
    case Property::BestSessionTime: text->setText(TimeString(Progress::bestSessionTime(), buffer)); return;
  }
  // Reached only when property holds a number outside the enumerators, such as 7; every named
  // value returns above.
  throw std::out_of_range("UIText_Progress.property: " + std::to_string(static_cast<std::int32_t>(property)) +
                          " is no Property");
}
