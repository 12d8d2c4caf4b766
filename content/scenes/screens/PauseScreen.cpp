#include "content/scenes/screens/HowToPlay.h"
#include "content/scenes/screens/MenuNavigation.h"
#include "content/scenes/screens/ScreenKit.h"
#include "content/scenes/screens/Screens.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/flow/UIBackToGameTargetState.h"
#include "game/flow/UIChangeStateOnClick.h"
#include "game/flow/UIQuitGameOnClick.h"
#include "game/flow/UIRestartGameButton.h"
#include "game/localization/Language.h"
#include "game/ui/ActivateOnPlatforms.h"
#include "game/ui/ActivateTargetObject.h"
#include "game/ui/ActivateWithExhibitionMode.h"
#include "game/ui/AutoSelectable.h"
#include "game/ui/IsActive.h"
#include "game/ui/UIFadeInOnEnable.h"
#include "game/ui/UIMenuShowDogfaceTag.h"
#include "game/ui/UIButtonFromKeyPress.h"
#include "game/ui/UIScaleToFitParent.h"
#include "game/ui/UISelectButton.h"
#include "game/ui/dialogs/UIShowAchievementsOnClick.h"
#include "game/ui/UIButtonSound.h"
#include "game/ui/UISetLanguageButton.h"
#include "game/ui/UISoundMuteButton.h"
#include "game/ui/UISoundVolumeButton.h"
#include "game/ui/UISoundVolumeText.h"
#include "game/audio/SoundSettings.h"
#include "engine/ui/Text.h"

namespace screens {

namespace {
// Seven rows fit a 720-unit-high canvas inside the margins.
constexpr float kRowHeight = 72;
constexpr float kPairHeight = 68;
constexpr float kRowsTop = 24;
constexpr float kRowSpacing = 12;
constexpr float kHeadingHeight = 72;

// The dimmed game behind a menu, and the menu's rounded card with its heading.
engine::Node& menuCard(engine::Node& screen, const char* headingKey, engine::Vec2 size) {
  // The menu fades in on real time: the game behind it is paused.
  screen.addComponent<engine::ui::CanvasGroup>();
  screen.addComponent<UIFadeInOnEnable>();
  panel(fill(screen, "Dim"), Palette::kText, 0, 0.45f);
  engine::Node& card = element(screen, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
  card.addComponent<UIScaleToFitParent>();  // larger on a phone held upright
  panel(card, Palette::kCream, 44);
  engine::Node& heading = element(card, "Heading", {0.5f, 1}, {0.5f, 1}, {0, -28}, {size.x - 80, 80}, {0.5f, 1});
  localizedLabel(heading, headingKey, 60, Palette::kText, engine::ui::TextAnchor::MiddleCenter, UILocalizedFont::Style::Title);
  return card;
}

// Rows stacked top to bottom; the card grows or shrinks with the rows that are shown, so a
// phone's menu without the quit row has no gap.
void stackRows(engine::Node& card) {
  auto& rows = card.addComponent<engine::ui::VerticalLayoutGroup>();
  rows.padding = {60, 60, kRowsTop, 32};
  rows.spacing = kRowSpacing;
  rows.childControlWidth = rows.childControlHeight = true;
  rows.childForceExpandWidth = true;
  card.addComponent<engine::ui::ContentSizeFitter>().verticalFit = engine::ui::FitMode::PreferredSize;
}

engine::Node& row(engine::Node& node, float height) {
  node.addComponent<engine::ui::LayoutElement>().preferredHeight = height;
  return node;
}

engine::Node& horizontalRow(engine::Node& card, const char* name, float height) {
  engine::Node& r = row(element(card, name, {0.5f, 0.5f}, {0.5f, 0.5f}), height);
  auto& layout = r.addComponent<engine::ui::HorizontalLayoutGroup>();
  layout.spacing = 16;
  layout.childControlWidth = layout.childControlHeight = true;
  layout.childForceExpandWidth = layout.childForceExpandHeight = true;
  return r;
}

engine::Node& sized(engine::Node& node, float width, float flexible = 0) {
  auto& e = node.addComponent<engine::ui::LayoutElement>();
  e.preferredWidth = e.minWidth = width;
  e.flexibleWidth = flexible;
  e.preferredHeight = kPairHeight;
  return node;
}

// "Sound", quieter, the volume, louder, and mute (M mutes anywhere too).
engine::Node& soundRow(engine::Node& card) {
  engine::Node& sound = horizontalRow(card, "Sound", kPairHeight);
  auto& layout = *sound.getComponent<engine::ui::HorizontalLayoutGroup>();
  layout.childForceExpandWidth = false;
  layout.spacing = 12;
  auto place = [&](engine::Node& n, float width) -> engine::Node& { return sized(n, width); };
  localizedLabel(place(element(sound, "SoundLabel", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {110, kPairHeight}), 110), "menu_sound", 32,
                 Palette::kText);
  place(plainButton(sound, "Quieter", "\u2212", {}, {60, kPairHeight}, Palette::kWhite), 60)
      .addComponent<UISoundVolumeButton>()
      .step = -SoundSettings::kStep;
  label(place(element(sound, "Volume", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {80, kPairHeight}), 80), 30, Palette::kText)
      .node()
      .addComponent<UISoundVolumeText>();
  place(plainButton(sound, "Louder", "+", {}, {60, kPairHeight}, Palette::kWhite), 60).addComponent<UISoundVolumeButton>().step =
      SoundSettings::kStep;
  place(button(sound, "Mute", "menu_mute", {}, {162, kPairHeight}, Palette::kWhite), 162).addComponent<UISoundMuteButton>();
  return sound;
}

engine::Node& languageButton(engine::Node& parent, const char* code, const char* ownName) {
  engine::Node& b = plainButton(parent, code, ownName, {}, {212, kPairHeight}, Palette::kWhite);
  b.addComponent<Language>().language = code;
  b.addComponent<UISetLanguageButton>();
  return b;
}
}  // namespace

// Back to the game (also Escape), restart behind a confirmation, the language, the sound's
// volume and mute, and quit where the platform has one.
void fillPauseScreen(engine::Node& screen, const ScreenSet& set) {
  engine::Node& card = menuCard(screen, "menu_pause", {640, 0});
  stackRows(card);
  engine::Node& heading = row(*card.children().front(), kHeadingHeight);

  engine::Node& back = row(button(card, "BackToGame", "menu_back_to_game", {}, {520, kRowHeight}, Palette::kCoral), kRowHeight);
  back.addComponent<UIChangeStateOnClick>();
  back.addComponent<UIBackToGameTargetState>();
  back.addComponent<UIButtonFromKeyPress>().key = engine::KeyCode::Escape;
  back.getComponent<UIButtonSound>()->sound = SoundEvent::menu_Back;

  // Restart and the achievements side by side.
  engine::Node& restartRow = horizontalRow(card, "RestartAndAchievements", kRowHeight);
  engine::Node& restart = button(restartRow, "Restart", "menu_restart", {}, {252, kRowHeight}, Palette::kWhite);
  restart.addComponent<UIChangeStateOnClick>().targetState = set.confirmRestart;
  engine::Node& achievements = button(restartRow, "Achievements", "menu_achievements", {}, {252, kRowHeight}, Palette::kWhite);
  achievements.addComponent<UIShowAchievementsOnClick>().view = set.achievements;

  localizedLabel(row(element(card, "LanguageLabel", {0.5f, 0.5f}, {0.5f, 0.5f}), 40), "menu_language", 32, Palette::kText);
  engine::Node& languages = horizontalRow(card, "Languages", kPairHeight);
  languageButton(languages, "en", "English");
  languageButton(languages, "ja", "日本語");

  engine::Node& sound = soundRow(card);

  engine::Node& quit = row(button(card, "Quit", "menu_quit", {}, {520, kRowHeight}, Palette::kWhite), kRowHeight);
  quit.addComponent<UIQuitGameOnClick>();
  // Only where the game can be quit: phones have none, nor has a browser page, nor a game
  // shown at an exhibition.
  engine::Node& quitCondition = fill(screen, "QuitCondition");
  quitCondition.addComponent<IsActive>();
  quitCondition.addComponent<ActivateWithExhibitionMode>().exhibitionModeEnabled = false;
  quitCondition.addComponent<ActivateOnPlatforms>().platforms = {
      engine::RuntimePlatform::LinuxPlayer,   engine::RuntimePlatform::LinuxEditor,   engine::RuntimePlatform::WindowsPlayer,
      engine::RuntimePlatform::WindowsEditor, engine::RuntimePlatform::OSXPlayer,     engine::RuntimePlatform::OSXEditor};
  quitCondition.addComponent<ActivateTargetObject>().targetObject = &quit;
  // How to play opens over the rows below the way back, which stays in reach.
  addHowToPlay(screen, card, heading, kRowsTop + kHeadingHeight + kRowSpacing + kRowHeight + kRowSpacing,
               {&restartRow, &languages, &sound, &quit});
  linkRows({&heading, &back, &restartRow, &languages, &sound, &quit});

  back.addComponent<AutoSelectable>();
  screen.addComponent<UISelectButton>();
  screen.addComponent<UIMenuShowDogfaceTag>();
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

  // The safe answer comes first.
  no.addComponent<AutoSelectable>();
  screen.addComponent<UISelectButton>();
}

}  // namespace screens
