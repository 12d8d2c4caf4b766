#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/TextAnchor.h"
#include "game/localization/UILocalizedFont.h"

namespace engine {
class Node;
class World;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The screens' shared look: large friendly type, rounded panels, one accent colour per
// screen, text in a dark warm grey, and margins that keep everything clear of phone edges.
namespace screens {

struct Palette {
  static constexpr std::uint32_t kCream = 0xFFF4E0;      // wall and panels
  static constexpr std::uint32_t kText = 0x4A3F35;       // dark warm grey, never black
  static constexpr std::uint32_t kMint = 0x8FD6B4;       // title
  static constexpr std::uint32_t kCoral = 0xF2896B;      // pause menu
  static constexpr std::uint32_t kHoney = 0xF2B84B;      // loading and restarting
  static constexpr std::uint32_t kSky = 0x7CB9E8;        // in-game
  static constexpr std::uint32_t kWhite = 0xFFFFFF;
};

// Distance kept from every screen edge, in canvas units.
constexpr float kMargin = 48;

// A rectangle under `parent`: anchors, then the anchored position and size.
engine::Node& element(engine::Node& parent, const std::string& name, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                      engine::Vec2 position = {}, engine::Vec2 size = {}, engine::Vec2 pivot = {0.5f, 0.5f});
// A rectangle filling `parent` less `inset` on every side.
engine::Node& fill(engine::Node& parent, const std::string& name, float inset = 0);
// A screen of the screen manager `manager`: a full-screen node, built hidden.
engine::Node& screen(engine::Node& manager, const std::string& name);

engine::ui::Image& panel(engine::Node& node, std::uint32_t rgb, float cornerRadius, float alpha = 1);
// A text that follows the language: the localized text of `key`, drawn in the language's font.
engine::ui::Text& localizedLabel(engine::Node& node, const std::string& key, float size, std::uint32_t rgb,
                                 engine::ui::TextAnchor anchor = engine::ui::TextAnchor::MiddleCenter,
                                 UILocalizedFont::Style style = UILocalizedFont::Style::Default);
// A plain text (numbers).
engine::ui::Text& label(engine::Node& node, float size, std::uint32_t rgb,
                        engine::ui::TextAnchor anchor = engine::ui::TextAnchor::MiddleCenter);

// A rounded button whose clicks raise the node's click flag (pointer, keyboard submit), with
// a localized caption. Actions are added by the caller.
engine::Node& button(engine::Node& parent, const std::string& name, const std::string& key, engine::Vec2 position,
                     engine::Vec2 size, std::uint32_t rgb);
// The same with a caption that is no text of the language tables (a symbol, a language's
// own name).
engine::Node& plainButton(engine::Node& parent, const std::string& name, const std::string& caption,
                          engine::Vec2 position, engine::Vec2 size, std::uint32_t rgb);

}  // namespace screens
