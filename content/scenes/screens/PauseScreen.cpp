#include "content/scenes/screens/DesktopOnly.h"
#include "content/scenes/screens/ScreenKit.h"
#include "content/scenes/screens/Screens.h"
#include "content/scenes/screens/SelectOnShow.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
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
constexpr engine::Vec2 kWide{440, 84};

// The dimmed game behind a menu, and the menu's rounded card with its heading.
engine::Node& menuCard(engine::Node& screen, const char* headingKey, engine::Vec2 size) {
  panel(fill(screen, "Dim"), Palette::kText, 0, 0.45f);
  engine::Node& card = element(screen, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
  panel(card, Palette::kCream, 44);
  engine::Node& heading = element(card, "Heading", {0.5f, 1}, {0.5f, 1}, {0, -28}, {size.x - 80, 80}, {0.5f, 1});
  localizedLabel(heading, headingKey, 60, Palette::kText, engine::ui::TextAnchor::MiddleCenter, UILocalizedFont::Style::Title);
  return card;
}

engine::Node& languageButton(engine::Node& card, const char* code, const char* ownName, float x, float y) {
  engine::Node& b = plainButton(card, code, ownName, {x, y}, {212, 76}, Palette::kWhite);
  b.addComponent<Language>().language = code;
  b.addComponent<UISetLanguageButton>();
  return b;
}
}  // namespace

// Back to the game (also Escape), restart behind a confirmation, the language, and quit
// where the platform has one.
void fillPauseScreen(engine::Node& screen, const ScreenSet& set) {
  engine::Node& card = menuCard(screen, "menu_pause", {560, 640});

  engine::Node& back = button(card, "BackToGame", "menu_back_to_game", {0, 150}, kWide, Palette::kCoral);
  back.addComponent<UIChangeStateOnClick>();
  back.addComponent<UIBackToGameTargetState>();
  back.addComponent<UIButtonFromKeyPress>().key = engine::KeyCode::Escape;
  back.getComponent<UIButtonSound>()->sound = SoundEvent::menu_Back;

  button(card, "Restart", "menu_restart", {0, 50}, kWide, Palette::kWhite)
      .addComponent<UIChangeStateOnClick>()
      .targetState = set.confirmRestart;

  engine::Node& language = element(card, "LanguageLabel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {440, 50});
  localizedLabel(language, "menu_language", 34, Palette::kText);
  languageButton(card, "en", "English", -114, -106);
  languageButton(card, "ja", "日本語", 114, -106);

  engine::Node& quit = button(card, "Quit", "menu_quit", {0, -210}, kWide, Palette::kWhite);
  quit.addComponent<UIQuitGameOnClick>();
  screen.addComponent<DesktopOnly>().target = &quit;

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
