#include "content/scenes/screens/ScreenKit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageFromCurrent.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/UILocalizedText.h"
#include "game/ui/UIButtonFromUIEvent.h"
#include "game/ui/UIIsVisible.h"
#include "game/ui/SelectionFeedback.h"
#include "game/ui/UIButtonSound.h"
#include "game/records/UIButtonState.h"

namespace screens {

namespace {
// Below this the screens' texts stop being readable on a phone.
constexpr float kSmallestText = 14;
}  // namespace

engine::Node& element(engine::Node& parent, const std::string& name, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                      engine::Vec2 position, engine::Vec2 size, engine::Vec2 pivot) {
  engine::Node& node = parent.world().createNode(name, &parent);
  auto& rect = engine::ui::RectTransform::require(node);
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return node;
}

engine::Node& fill(engine::Node& parent, const std::string& name, float inset) {
  return element(parent, name, {0, 0}, {1, 1}, {}, {-2 * inset, -2 * inset});
}

engine::Node& screen(engine::Node& manager, const std::string& name) {
  engine::Node& node = fill(manager, name);
  // Hidden from the start: nothing on a screen may run before the manager shows it.
  node.setActive(false);
  return node;
}

engine::ui::Image& panel(engine::Node& node, std::uint32_t rgb, float cornerRadius, float alpha) {
  auto* existing = node.getComponent<engine::ui::Image>();
  auto& image = existing ? *existing : node.addComponent<engine::ui::Image>();
  image.color = engine::render::Color::hex(rgb, alpha);
  image.cornerRadius = cornerRadius;
  return image;
}

engine::ui::Text& label(engine::Node& node, float size, std::uint32_t rgb, engine::ui::TextAnchor anchor) {
  auto& text = node.addComponent<engine::ui::Text>();
  text.fontSize = size;
  text.color = engine::render::Color::hex(rgb);
  text.alignment = anchor;
  text.raycastTarget = false;
  // Big digits in a snug box: a last line is drawn even when its line spacing overhangs.
  text.verticalOverflow = engine::ui::VerticalWrapMode::Overflow;
  // A text longer than its box (another language, a big number) shrinks until it fits with its
  // words whole, down to half its size.
  text.bestFit = true;
  text.maxSize = size;
  text.minSize = std::max(kSmallestText, std::floor(size * 0.5f));
  return text;
}

engine::ui::Text& localizedLabel(engine::Node& node, const std::string& key, float size, std::uint32_t rgb,
                                 engine::ui::TextAnchor anchor, UILocalizedFont::Style style) {
  engine::ui::Text& text = label(node, size, rgb, anchor);
  node.addComponent<LanguageFromCurrent>();
  node.addComponent<LocalizedText>().key = key;
  node.addComponent<UILocalizedText>();
  node.addComponent<UILocalizedFont>().style = style;
  return text;
}

namespace {
engine::Node& clickable(engine::Node& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                        std::uint32_t rgb) {
  engine::Node& node = element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
  panel(node, rgb, size.y / 2);
  node.addComponent<engine::ui::Button>();
  UIButtonState::require(node);
  node.addComponent<UIButtonFromUIEvent>();
  // A button the screen's edge cuts takes no clicks: a tap at the edge meant for the stage
  // does not press what the player can only half see.
  node.addComponent<UIIsVisible>();
  node.addComponent<UIButtonSound>();
  node.addComponent<SelectionFeedback>();
  return node;
}
}  // namespace

engine::Node& button(engine::Node& parent, const std::string& name, const std::string& key, engine::Vec2 position,
                     engine::Vec2 size, std::uint32_t rgb) {
  engine::Node& node = clickable(parent, name, position, size, rgb);
  localizedLabel(fill(node, name + "_label", 8), key, size.y * 0.45f, Palette::kText);
  return node;
}

engine::Node& plainButton(engine::Node& parent, const std::string& name, const std::string& caption,
                          engine::Vec2 position, engine::Vec2 size, std::uint32_t rgb) {
  engine::Node& node = clickable(parent, name, position, size, rgb);
  label(fill(node, name + "_label", 8), size.y * 0.45f, Palette::kText).setText(caption);
  return node;
}

}  // namespace screens
