#include "content/scenes/EndScorePart.h"

#include "content/scenes/screens/ScreenKit.h"
#include "engine/core/Node.h"
#include "game/ui/UIGameScoreOffset.h"
#include "game/ui/UIHoldToSkipOutro.h"
#include "game/ui/UIText_CurrentScore.h"
#include "game/ui/UIText_Progress.h"

using namespace screens;

namespace {

// One line of the record: its label on the left, its value on the right.
void recordLine(engine::Node& card, const char* name, const char* labelKey, UIText_Progress::Property property, float y) {
  engine::Node& line = element(card, name, {0, 1}, {1, 1}, {0, y}, {-120, 60}, {0.5f, 1});
  engine::Node& caption = element(line, "Label", {0, 0}, {0.6f, 1});
  localizedLabel(caption, labelKey, 40, Palette::kText, engine::ui::TextAnchor::MiddleLeft);
  engine::Node& value = element(line, "Value", {0.6f, 0}, {1, 1});
  label(value, 44, Palette::kText, engine::ui::TextAnchor::MiddleRight);
  value.addComponent<UIText_Progress>().property = property;
}

}  // namespace

void buildScorePart(engine::World&, engine::Node& canvas) {
  engine::Node& card = element(canvas, "ScoreCard", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {980, 640});
  panel(card, Palette::kCream, 56);
  engine::Node& heading = element(card, "ThisSession", {0, 1}, {1, 1}, {0, -28}, {-80, 64}, {0.5f, 1});
  localizedLabel(heading, "score_this_session", 44, Palette::kText, engine::ui::TextAnchor::MiddleCenter,
                 UILocalizedFont::Style::Title);

  // The count in big digits, kept centred as it gains digits.
  // Centred on its row: the offset places the digits by the row's centre.
  engine::Node& countRow = element(card, "SessionCount", {0, 1}, {1, 1}, {0, -171}, {-80, 150});
  engine::Node& count = fill(countRow, "Count");
  label(count, 128, Palette::kText);
  count.addComponent<UIText_CurrentScore>();
  count.addComponent<UIGameScoreOffset>();

  engine::Node& rule = element(card, "Rule", {0, 1}, {1, 1}, {0, -262}, {-160, 6}, {0.5f, 1});
  panel(rule, 0xE2C9A2, 3);
  recordLine(card, "BestSession", "score_best_label", UIText_Progress::Property::BestSessionScore, -284);
  recordLine(card, "BestTime", "score_best_time_label", UIText_Progress::Property::BestSessionTime, -370);
  recordLine(card, "TotalScore", "score_total_label", UIText_Progress::Property::TotalScore, -456);
  recordLine(card, "TotalTime", "score_total_time_label", UIText_Progress::Property::TotalTime, -542);
}

void buildHoldToSkip(engine::World&, engine::Node& canvas, engine::Node& film) {
  engine::Node& pill = element(canvas, "HoldToSkip", {1, 0}, {1, 0}, {-kMargin, kMargin}, {520, 84}, {1, 0});
  panel(pill, Palette::kCream, 42, 0.85f);
  engine::Node& hint = fill(pill, "HoldToSkipText", 8);
  localizedLabel(hint, "end_hold_to_skip", 40, Palette::kText);
  pill.addComponent<UIHoldToSkipOutro>().videoObject = &film;
}
