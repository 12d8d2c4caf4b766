/*
 * Builds a complete menu that the picture test and the allocation test share. Nothing exists until
 * a test calls build(), which loads the fonts, creates the elements from back to front and stores
 * pointers to those that tests look up later. The fixture owns the fonts and the film image, while
 * the widgets only point to them. Sizes, positions and colours are fixed because the picture test
 * samples pixels at places derived from them.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "InputFixture.h"
#include "engine/render/FontList.h"
#include "engine/render/Image.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

// A small menu with one of everything: a rounded panel with a title, three buttons laid out by
// a vertical group (the middle one selected), a toggle, a loading circle half filled, a film
// frame, and a scroll view whose list runs past its clipped viewport.
namespace ui_test {

struct TestMenu : InputFixture {
  // The picture test compares sampled pixels with these same constants, so a recolour here carries
  // over to it.
  static constexpr std::uint32_t kBackground = 0x2B2A4C, kPanel = 0xFFF4E0, kButton = 0xF2994A, kAccent = 0x56CCF2;

  engine::render::FontList fonts;
  std::unique_ptr<engine::render::Image> film;
  // These pointers do not own anything and stay null until build() has run.
  engine::Node* panel = nullptr;
  engine::Node* title = nullptr;
  engine::Node* menu = nullptr;
  std::vector<engine::ui::Button*> buttons;
  engine::ui::Image* circle = nullptr;
  engine::Node* list = nullptr;

  engine::ui::Text& text(engine::Node& n, const char* s, float size, engine::ui::TextAnchor anchor) {
    auto& t = n.addComponent<engine::ui::Text>();
    t.setText(s);
    t.fontSize = size;
    t.alignment = anchor;
    // Text lies over the buttons, so it must not be a raycast target, or it would be the topmost
    // hit in place of the button.
    t.raycastTarget = false;
    return t;
  }
  engine::ui::Image& image(engine::Node& n, std::uint32_t rgb, float radius) {
    // Reusing the existing image keeps one graphic on the node, the one the button already works
    // with.
    auto* existing = n.getComponent<engine::ui::Image>();  // buttons come with one
    auto& i = existing ? *existing : n.addComponent<engine::ui::Image>();
    i.color = engine::render::Color::hex(rgb);
    i.cornerRadius = radius;
    return i;
  }

  // Call it once per test, since buttons is appended to and never cleared. The return type has to
  // stay void because ASSERT_TRUE returns without a value, which also keeps this code out of the
  // constructor.
  void build() {
    std::string error;
    ASSERT_TRUE(fonts.addDefaults(error, std::string(CRUNCHPUP_ASSETS_DIR) + "/fonts")) << error;
    engine::ui::UiSystem::of(world).setDefaultFont(&fonts);

    // Created first so that every later sibling is drawn over it.
    engine::Node& bg = element("background");
    rectOf(bg).anchorMin = {0, 0};
    rectOf(bg).anchorMax = {1, 1};
    rectOf(bg).sizeDelta = {};
    image(bg, kBackground, 0);

    // Centred at (300, 300) on screen, it spans x 90..510 and y 40..560. The radius of 36 leaves
    // the background visible 2 pixels in from the corner, while 40 pixels in is solid panel.
    panel = &element("panel", nullptr, {-100, 0}, {420, 520});
    image(*panel, kPanel, 36);
    title = &element("title", panel, {0, 205}, {380, 80});
    text(*title, "Crunch Pup", 56, engine::ui::TextAnchor::MiddleCenter);

    menu = &element("menu", panel, {0, -20}, {300, 300});
    auto& group = menu->addComponent<engine::ui::VerticalLayoutGroup>();
    group.spacing = 20;
    // Three buttons of 70, two gaps of 20 and the padding need 210 + 40 + 20 = 270 of the 300
    // units of height.
    group.padding = {10, 10, 10, 10};
    group.childControlWidth = group.childControlHeight = true;
    group.childForceExpandWidth = true;
    // The last label needs glyphs outside the Latin range, so the loaded fonts have to cover them.
    const char* labels[] = {"Play", "Settings", "日本語"};
    for (const char* label : labels) {
      engine::ui::Button& b = button(label, menu, {});
      image(b.node(), kButton, 24);
      b.node().addComponent<engine::ui::LayoutElement>().preferredHeight = 70;
      engine::Node& l = element(std::string(label) + "_label", &b.node());
      // Stretched anchors with a zero size delta make the label follow whatever size the layout
      // group gives the button.
      rectOf(l).anchorMin = {0, 0};
      rectOf(l).anchorMax = {1, 1};
      rectOf(l).sizeDelta = {};
      text(l, label, 36, engine::ui::TextAnchor::MiddleCenter).color = engine::render::Color::hex(0xFFFFFF);
      buttons.push_back(&b);
    }
    // The picture test expects this button to be wider than the first one, because selection
    // enlarges it.
    events.setSelected(&buttons[1]->node());

    engine::Node& toggleNode = element("toggle", panel, {-150, -220}, {50, 50});
    image(toggleNode, kAccent, 10);
    auto& toggle = toggleNode.addComponent<engine::ui::Toggle>();
    engine::Node& check = element("check", &toggleNode, {}, {26, 26});
    // A radius of 13 on a 26 x 26 square makes the check mark a disc.
    toggle.graphic = &image(check, 0xFFFFFF, 13);
    toggle.setIsOn(true);

    // A tilted, slightly faded badge over the panel's corner.
    engine::Node& badge = element("badge", panel, {170, 240}, {110, 44});
    // Positive angles turn counter-clockwise, so this tilts the badge clockwise. The group's alpha
    // covers the text child as well as the image.
    badge.localEulerAngles.z = -15;
    badge.addComponent<engine::ui::CanvasGroup>().alpha = 0.85f;
    image(badge, 0xEB5757, 22);
    engine::Node& badgeText = element("badge_text", &badge, {}, {110, 44});
    text(badgeText, "NEW", 28, engine::ui::TextAnchor::MiddleCenter).color = engine::render::Color::hex(0xFFFFFF);

    engine::Node& circleNode = element("loading", nullptr, {250, 180}, {120, 120});
    circle = &image(circleNode, kAccent, 60);
    circle->fill.method = engine::ui::FillMethod::Radial360;
    circle->fill.origin = 2;  // from the top, clockwise
    // Half a turn clockwise from the top fills the right side only; the picture test samples 30
    // pixels to each side of the centre.
    circle->setFillAmount(0.5f);

    // A 4 x 2 film frame: warm on top, cool below.
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) {
        // Row 0 is the top of the picture, although screen y runs upwards.
        const bool top = y == 0;
        px.insert(px.end(), {std::uint8_t(top ? 240 : 40), std::uint8_t(top ? 120 : 90), std::uint8_t(top ? 40 : 220), 255});
      }
    film = std::make_unique<engine::render::Image>(4, 2, px);
    engine::Node& filmNode = element("film", nullptr, {250, 20}, {160, 80});
    filmNode.addComponent<engine::ui::RawImage>().texture = film.get();

    // On screen it spans x 550..750 and y 30..210, so its centre (650, 120) is where the
    // allocation test raycasts.
    engine::Node& view = element("view", nullptr, {250, -180}, {200, 180});
    image(view, 0xFFFFFF, 0);
    view.addComponent<engine::ui::RectMask>();
    list = &element("list", &view);
    auto& lrt = rectOf(*list);
    lrt.anchorMin = {0, 1};
    lrt.anchorMax = {1, 1};
    lrt.pivot = {0.5f, 1};
    // Only 180 of the 600 units fit in the view, so 420 remain to scroll and the mask has
    // something to clip.
    lrt.sizeDelta = {0, 600};
    auto& lg = list->addComponent<engine::ui::VerticalLayoutGroup>();
    lg.spacing = 10;
    lg.childControlWidth = lg.childControlHeight = true;
    lg.childForceExpandWidth = lg.childForceExpandHeight = true;
    for (int i = 0; i < 5; ++i) {
      engine::Node& item = element("item" + std::to_string(i), list);
      image(item, i % 2 ? kButton : kAccent, 8);
    }
    // The scroll rect keeps this pointer, so the list must live as long as the view scrolls it.
    view.addComponent<engine::ui::ScrollRect>().content = &lrt;
  }
};

}  // namespace ui_test
