#include "content/scenes/EndScorePart.h"

#include <cstdint>

#include "content/scenes/screens/ScreenKit.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/ActivateIfHolding.h"
#include "game/ui/ActivateTargetObject.h"
#include "game/ui/IsActive.h"
#include "game/ui/UIFadeInOnEnable.h"
#include "game/ui/UIGameScoreOffset.h"
#include "game/ui/UIHoldToSkipOutro.h"
#include "game/ui/UIText_CurrentScore.h"
#include "game/ui/UIText_Progress.h"
#include "game/ui/video/EnableObjectOnVideoFrame.h"
#include "game/ui/video/UIFillHolding.h"
#include "game/ui/video/UIWaitForVideoEnabledAndFinished.h"
#include "game/ui/video/UIWaitForVideoFrameReached.h"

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

// The film's frame, a second into the score part, at which the records join the count.
constexpr std::int32_t kRecordsFrame = 1043;

// The stage's wall colour, which surrounds the card where the screen is 16:9.
constexpr std::uint32_t kBackdrop = 0xF6E9D2;

}  // namespace

engine::Node& buildScorePart(engine::World&, engine::Node& canvas, engine::Node& film) {
  // The whole screen behind the card: the play screen's count stays under the score part, and
  // on any screen wider or taller than 16:9 it would show round the card.
  panel(fill(canvas, "ScoreBackdrop"), kBackdrop, 0).raycastTarget = false;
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

  // The bests and totals fade in a moment after the count, so the session's own count is read
  // first.
  engine::Node& records = fill(card, "ScoreRecords");
  records.addComponent<engine::ui::CanvasGroup>();
  auto& wait = records.addComponent<UIWaitForVideoFrameReached>();
  wait.videoObject = &film;
  wait.frame = kRecordsFrame;
  records.addComponent<UIFadeInOnEnable>().fadeDuration = 0.6f;
  engine::Node& rule = element(records, "Rule", {0, 1}, {1, 1}, {0, -262}, {-160, 6}, {0.5f, 1});
  panel(rule, 0xE2C9A2, 3);
  recordLine(records, "BestSession", "score_best_label", UIText_Progress::Property::BestSessionScore, -284);
  recordLine(records, "BestTime", "score_best_time_label", UIText_Progress::Property::BestSessionTime, -370);
  recordLine(records, "TotalScore", "score_total_label", UIText_Progress::Property::TotalScore, -456);
  recordLine(records, "TotalTime", "score_total_time_label", UIText_Progress::Property::TotalTime, -542);

  // When the film's music has ended over the sleeping dog, a good-night sticker fades in beside
  // the count; the score part stays a few seconds more (SwitchSceneAfterMusicStopped).
  engine::Node& night = element(card, "GoodNight", {1, 1}, {1, 1}, {-28, -30}, {290, 64}, {1, 1});
  night.localEulerAngles = {0, 0, 6};
  panel(night, Palette::kHoney, 32);
  localizedLabel(fill(night, "GoodNightText", 8), "score_good_night", 32, Palette::kText,
                 engine::ui::TextAnchor::MiddleCenter, UILocalizedFont::Style::Title);
  night.addComponent<engine::ui::CanvasGroup>();
  night.addComponent<UIWaitForVideoEnabledAndFinished>().videoObject = &film;
  night.addComponent<UIFadeInOnEnable>().fadeDuration = 0.5f;
  return card;
}

void buildHoldToSkip(engine::World&, engine::Node& canvas, engine::Node& film) {
  // In the upper right corner, where the menu button stands in play (it is away during the
  // ending): the lower edge is where achievement toasts rise, and the count passes 2000 in the
  // film's middle, just as this hint shows.
  engine::Node& pill = element(canvas, "HoldToSkip", {1, 1}, {1, 1}, {-kMargin, -kMargin}, {520, 84}, {1, 1});
  panel(pill, Palette::kCream, 42, 0.85f);
  // Under the hint, the pill fills from the left as the hold goes on, so the player sees that
  // holding works and how long is left; it is there only while the button is held (built shown,
  // so it wakes with the pill, which hides it at once).
  engine::Node& held = fill(pill, "HoldToSkipFill");
  engine::ui::Image& bar = panel(held, Palette::kSky, 42, 0.6f);
  bar.fill.method = engine::ui::FillMethod::Horizontal;
  bar.setFillAmount(0);
  bar.raycastTarget = false;
  held.addComponent<UIFillHolding>().holdProgressObj = &pill;
  engine::Node& hint = fill(pill, "HoldToSkipText", 8);
  localizedLabel(hint, "end_hold_to_skip", 40, Palette::kText);
  auto& hold = pill.addComponent<UIHoldToSkipOutro>();
  hold.videoObject = &film;
  pill.addComponent<IsActive>();
  pill.addComponent<ActivateIfHolding>();
  pill.addComponent<ActivateTargetObject>().targetObject = &held;

  // Holding does nothing before the skippable middle, so the hint waits for it and fades in.
  pill.addComponent<engine::ui::CanvasGroup>();
  pill.addComponent<UIFadeInOnEnable>();
  pill.setActive(false);
  auto& appear = film.addComponent<EnableObjectOnVideoFrame>();
  appear.videoObject = &film;
  appear.targetObject = &pill;
  appear.frame = hold.skipStartFrame;
}
