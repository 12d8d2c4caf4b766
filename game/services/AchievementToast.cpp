/*
 * Shows unlocked achievements one at a time. The listener added in start passes each id to show,
 * which queues it; begin takes the front id and update moves the panel until its time is up, then
 * begins the next. An empty showing_ means idle and is what lets show begin at once.
 */
#include "game/services/AchievementToast.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/LocalizedText.h"
#include "game/services/Achievements.h"

void AchievementToast::start() {
  if (panel) panel->setActive(false);
  Achievements* achievements = Achievements::instance;
  if (!achievements) return;
  source_ = achievements;
  listener_ = achievements->unlocked.addListener([this](std::string_view id) { show(id); });
}

void AchievementToast::onDestroy() {
  if (auto* achievements = static_cast<Achievements*>(source_.get())) achievements->unlocked.removeListener(listener_);
}

void AchievementToast::show(std::string_view id) {
  waiting_.emplace_back(id);
  if (showing_.empty()) begin();
}

// Requires a non-empty waiting_; both callers ensure it.
void AchievementToast::begin() {
  showing_ = std::move(waiting_.front());
  waiting_.pop_front();
  elapsed_ = 0;
  if (label) label->key = kKeyPrefix + showing_;
  if (panel) panel->setActive(true);
  // Puts the panel out of sight before the first update moves it.
  place(0);
}

void AchievementToast::update() {
  if (showing_.empty()) return;
  elapsed_ += world().time().unscaledDeltaTime;
  if (elapsed_ >= kShownSeconds) {
    showing_.clear();
    if (panel) panel->setActive(false);
    if (!waiting_.empty()) begin();
    return;
  }
  // The smaller ratio wins: in rises to 1 by 0.3 s, and out falls below 1 after 2.2 s. At 0.075 s,
  // shown is 0.25 and eases to about 0.156.
  const float in = elapsed_ / kSlideSeconds;
  const float out = (kShownSeconds - elapsed_) / kSlideSeconds;
  float shown = in < out ? in : out;
  shown = shown > 1 ? 1 : shown;
  place(shown * shown * (3 - 2 * shown));  // eased at both ends
}

void AchievementToast::place(float shown) {
  if (!panel) return;
  auto* rect = panel->getComponent<engine::ui::RectTransform>();
  if (!rect) return;
  rect->anchoredPosition.y = anchoredY(*rect, shown);
}

float AchievementToast::anchoredY(const engine::ui::RectTransform& rect, float shown) {
  // A panel 100 high ends at 116 when anchored to the bottom and at -116 when anchored to the top.
  const float intoTheScreen = rect.anchorMax.y < 0.5f ? 1.0f : -1.0f;
  return intoTheScreen * (rect.sizeDelta.y + kMargin) * shown;
}
