#include "content/scenes/screens/DesktopOnly.h"
#include "content/scenes/screens/ScreenKit.h"
#include "content/scenes/screens/Screens.h"
#include "content/scenes/screens/SelectOnShow.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/flow/UIBackToGameTargetState.h"
#include "game/flow/UIChangeStateOnClick.h"
#include "game/flow/UIQuitGameOnClick.h"
#include "game/flow/UIRestartGameButton.h"
#include "game/localization/Language.h"
#include "game/ui/UIButtonFromKeyPress.h"
#include "game/ui/UIButtonSound.h"
#include "game/ui/UISetLanguageButton.h"

namespace screens {

namespace {
constexpr float kRowHeight = 84;

// The dimmed game behind a menu, and the menu's rounded card with its heading.
engine::Node& menuCard(engine::Node& screen, const char* headingKey, engine::Vec2 size) {
  panel(fill(screen, "Dim"), Palette::kText, 0, 0.45f);
  engine::Node& card = element(screen, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
  panel(card, Palette::kCream, 44);
  engine::Node& heading = element(card, "Heading", {0.5f, 1}, {0.5f, 1}, {0, -28}, {size.x - 80, 80}, {0.5f, 1});
  localizedLabel(heading, headingKey, 60, Palette::kText, engine::ui::TextAnchor::MiddleCenter, UILocalizedFont::Style::Title);
  return card;
}

// Rows stacked top to bottom; the card grows or shrinks with the rows that are shown, so a
// phone's menu without the quit row has no gap.
void stackRows(engine::Node& card) {
  auto& rows = card.addComponent<engine::ui::VerticalLayoutGroup>();
  rows.padding = {60, 60, 28, 44};
  rows.spacing = 16;
  rows.childControlWidth = rows.childControlHeight = true;
  rows.childForceExpandWidth = true;
  card.addComponent<engine::ui::ContentSizeFitter>().verticalFit = engine::ui::FitMode::PreferredSize;
}

engine::Node& row(engine::Node& node, float height) {
  node.addComponent<engine::ui::LayoutElement>().preferredHeight = height;
  return node;
}

engine::ui::Selectable& selectable(engine::Node& node) { return *node.getComponent<engine::ui::Button>(); }

// The two language buttons sit side by side between Restart and Quit, off the column's middle,
// and the arrow keys' own rule (the nearest element ahead, straight ahead preferred) passes
// them by: Down from Restart would land on Quit. So the rows around them are linked by hand;
// a link to the hidden Quit of a phone leads nowhere.
void linkAroundLanguages(engine::Node& back, engine::Node& restart, engine::Node& english, engine::Node& japanese,
                         engine::Node& quit) {
  auto link = [](engine::Node& node, engine::Node* up, engine::Node* down, engine::Node* left, engine::Node* right) {
    engine::ui::Navigation& n = selectable(node).navigation;
    n.mode = engine::ui::NavigationMode::Explicit;
    n.selectOnUp = up ? &selectable(*up) : nullptr;
    n.selectOnDown = down ? &selectable(*down) : nullptr;
    n.selectOnLeft = left ? &selectable(*left) : nullptr;
    n.selectOnRight = right ? &selectable(*right) : nullptr;
  };
  link(restart, &back, &english, nullptr, nullptr);
  link(english, &restart, &quit, nullptr, &japanese);
  link(japanese, &restart, &quit, &english, nullptr);
  link(quit, &english, nullptr, nullptr, nullptr);
}

engine::Node& languageButton(engine::Node& parent, const char* code, const char* ownName) {
  engine::Node& b = plainButton(parent, code, ownName, {}, {212, 76}, Palette::kWhite);
  b.addComponent<Language>().language = code;
  b.addComponent<UISetLanguageButton>();
  return b;
}
}  // namespace

// Back to the game (also Escape), restart behind a confirmation, the language, and quit
// where the platform has one.
void fillPauseScreen(engine::Node& screen, const ScreenSet& set) {
  engine::Node& card = menuCard(screen, "menu_pause", {560, 0});
  stackRows(card);
  row(*card.children().front(), 80);  // the heading

  engine::Node& back = row(button(card, "BackToGame", "menu_back_to_game", {}, {440, kRowHeight}, Palette::kCoral), kRowHeight);
  back.addComponent<UIChangeStateOnClick>();
  back.addComponent<UIBackToGameTargetState>();
  back.addComponent<UIButtonFromKeyPress>().key = engine::KeyCode::Escape;
  back.getComponent<UIButtonSound>()->sound = SoundEvent::menu_Back;

  engine::Node& restart = row(button(card, "Restart", "menu_restart", {}, {440, kRowHeight}, Palette::kWhite), kRowHeight);
  restart.addComponent<UIChangeStateOnClick>().targetState = set.confirmRestart;

  localizedLabel(row(element(card, "LanguageLabel", {0.5f, 0.5f}, {0.5f, 0.5f}), 50), "menu_language", 34, Palette::kText);
  engine::Node& languages = row(element(card, "Languages", {0.5f, 0.5f}, {0.5f, 0.5f}), 76);
  auto& pair = languages.addComponent<engine::ui::HorizontalLayoutGroup>();
  pair.spacing = 16;
  pair.childControlWidth = pair.childControlHeight = true;
  pair.childForceExpandWidth = pair.childForceExpandHeight = true;
  engine::Node& english = languageButton(languages, "en", "English");
  engine::Node& japanese = languageButton(languages, "ja", "日本語");

  engine::Node& quit = row(button(card, "Quit", "menu_quit", {}, {440, kRowHeight}, Palette::kWhite), kRowHeight);
  quit.addComponent<UIQuitGameOnClick>();
  screen.addComponent<DesktopOnly>().target = &quit;
  linkAroundLanguages(back, restart, english, japanese, quit);

  screen.addComponent<SelectOnShow>().first = &back;
}

// The restart question: yes folds this session into the totals and starts anew.
void fillConfirmRestartScreen(engine::Node& screen, const ScreenSet& set) {
  engine::Node& card = menuCard(screen, "menu_restart", {760, 460});
  engine::Node& question = element(card, "Question", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {660, 160});
  localizedLabel(question, "menu_restart_confirm", 36, Palette::kText);

  engine::Node& yes = button(card, "Yes", "menu_yes", {-150, -140}, {260, 84}, Palette::kCoral);
  yes.addComponent<UIRestartGameButton>();
  engine::Node& no = button(card, "No", "menu_no", {150, -140}, {260, 84}, Palette::kWhite);
  no.addComponent<UIChangeStateOnClick>().targetState = set.pause;
  no.addComponent<UIButtonFromKeyPress>().key = engine::KeyCode::Escape;
  no.getComponent<UIButtonSound>()->sound = SoundEvent::menu_Back;

  screen.addComponent<SelectOnShow>().first = &no;
}

}  // namespace screens
