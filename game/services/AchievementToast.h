#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Node;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}  // namespace engine::ui
class LocalizedText;

// A small panel that slides in from an edge of the screen when an achievement unlocks, names
// it in the current language (text key "achievement_" + id) and slides away again. It runs on
// unscaled time, so a pause does not hold it on screen. Unlocks that arrive while one is shown
// wait their turn.
//
// The panel's rect transform is anchored to the top or the bottom edge with its pivot on the
// far side, just out of sight at an anchored y of 0; fully shown it has moved (height +
// kMargin) into the screen: down from the top, up from the bottom.
class AchievementToast : public engine::Component {
  CP_COMPONENT(AchievementToast)
 public:
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kShownSeconds = 2.5f;  // from the start of the slide in to the end of the slide out
  static constexpr float kMargin = 16;
  static constexpr const char* kKeyPrefix = "achievement_";

  engine::Ref<engine::Node> panel;
  engine::Ref<LocalizedText> label;

  // The panel's anchored y when it is `shown` (0 out of sight, 1 fully in), from whichever edge
  // its rect is anchored to.
  static float anchoredY(const engine::ui::RectTransform& rect, float shown);

  // The unlock being shown, empty when idle.
  const std::string& showing() const { return showing_; }
  void show(std::string_view id);

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void begin();
  void place(float shown);

  std::deque<std::string> waiting_;
  std::string showing_;
  float elapsed_ = 0;
  engine::Ref<engine::Component> source_;
  engine::ui::UiEvent<std::string_view>::Handle listener_ = 0;
};
