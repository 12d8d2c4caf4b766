/*
 * Builds the achievements screen as a tree of nodes and leaves its behaviour to the components put
 * on them. fillAchievementsScreen lays a card on a dimmed body, with the long-term numbers at the
 * left, the scrolling list at the right and the buttons below, and sets the link dialog beside
 * that body. What depends on the game's state follows one pattern: a condition sits next to
 * IsActive, and ActivateTargetObject or UIActiveToColor acts on the outcome. Components are handed
 * pointers to nodes, so a node has to be built before the component that refers to it.
 */
#include <string>

#include "content/scenes/screens/MenuNavigation.h"
#include "content/scenes/screens/ScreenKit.h"
#include "content/scenes/screens/Screens.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/flow/UIChangeStateOnClick.h"
#include "game/services/AchievementList.h"
#include "game/ui/AchievementUnlockedActive.h"
#include "game/ui/ActivateTargetObject.h"
#include "game/ui/ActivateWithExhibitionMode.h"
#include "game/ui/AutoSelectable.h"
#include "game/ui/DisableUIInteractivityIfObjectIsActive.h"
#include "game/ui/IsActive.h"
#include "game/ui/UIButtonFromKeyPress.h"
#include "game/ui/UIButtonSound.h"
#include "game/ui/UIFadeInOnEnable.h"
#include "game/ui/UIMenuShowDogfaceTag.h"
#include "game/ui/UIScrollResetOnEnable.h"
#include "game/ui/UIScrollWithKeyboard.h"
#include "game/ui/UIScaleToFitParent.h"
#include "game/ui/UISelectButton.h"
#include "game/ui/UIText_Progress.h"
#include "game/ui/dialogs/UIButtonOpenUrl.h"
#include "game/ui/dialogs/UICloseDialogButton.h"
#include "game/ui/dialogs/UIDialog.h"
#include "game/ui/dialogs/UIPlatformSpecificUrl.h"
#include "game/ui/dialogs/UIShowDialogButton.h"
#include "game/ui/effects/UIActiveToColor.h"

namespace screens {

namespace {

// The game's page, and the store pages of the phone builds. Placeholders on a reserved domain
// until the game has pages of its own.
constexpr const char* kWebPage = "https://crunchpup.example.org/";
constexpr const char* kAndroidPage = "https://crunchpup.example.org/android";
constexpr const char* kIPhonePage = "https://crunchpup.example.org/ios";

constexpr float kRowHeight = 52;
constexpr engine::Vec2 kCardSize{1040, 640};

// A label and its value, one of the long-term numbers.
void statLine(engine::Node& column, const char* labelKey, UIText_Progress::Property property, float y) {
  // The label takes 36 units from y down and the value the next 48, so a line is 84 high. With y =
  // -96 the label spans 96 to 132 below the column's top and the value 132 to 180.
  engine::Node& labelNode = element(column, labelKey, {0, 1}, {1, 1}, {0, y}, {0, 36}, {0.5f, 1});
  localizedLabel(labelNode, labelKey, 26, Palette::kText, engine::ui::TextAnchor::MiddleLeft);
  engine::Node& value = element(column, std::string(labelKey) + "_value", {0, 1}, {1, 1}, {0, y - 36}, {0, 48}, {0.5f, 1});
  label(value, 40, Palette::kText, engine::ui::TextAnchor::MiddleLeft);
  value.addComponent<UIText_Progress>().property = property;
}

// One achievement: a badge that is a dark silhouette until it is earned, its name, and a word
// saying whether it is.
void achievementRow(engine::Node& list, std::string_view id) {
  // An owned string, because a literal and a string_view cannot be joined with +. The id also ends
  // up in the text key, so a new entry in kIds needs a text under "achievement_" plus that id.
  const std::string name(id);
  engine::Node& row = element(list, "Achievement_" + name, {0, 1}, {1, 1});
  row.addComponent<engine::ui::LayoutElement>().preferredHeight = kRowHeight;
  // Half the height as corner radius rounds the row's ends fully. The row's pictures take no
  // raycasts, so a drag that starts on them goes to the list's own panel behind.
  panel(row, Palette::kWhite, kRowHeight / 2, 0.7f).raycastTarget = false;

  engine::Node& badge = element(row, "Badge", {0, 0.5f}, {0, 0.5f}, {30, 0}, {36, 36});
  panel(badge, Palette::kWhite, 18).raycastTarget = false;
  badge.addComponent<IsActive>();
  badge.addComponent<AchievementUnlockedActive>().id = name;
  badge.addComponent<UIActiveToColor>();
  panel(element(badge, "Ring", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {20, 20}), Palette::kHoney, 10).raycastTarget = false;

  engine::Node& title = element(row, "Name", {0, 0}, {1, 1}, {30, 0}, {-180, -6});
  localizedLabel(title, "achievement_" + name, 26, Palette::kText, engine::ui::TextAnchor::MiddleLeft);

  // Both words are built; the achievement's state shows one of them.
  engine::Node& state = element(row, "State", {1, 0}, {1, 1}, {-16, 0}, {130, -6}, {1, 0.5f});
  for (const bool unlocked : {true, false}) {
    engine::Node& word = fill(state, unlocked ? "Unlocked" : "Locked");
    localizedLabel(word, unlocked ? "achievements_unlocked" : "achievements_locked", 24,
                   unlocked ? Palette::kText : 0x9A8F84, engine::ui::TextAnchor::MiddleRight);
    // The condition has a node of its own: on the word itself it would be switched off together
    // with the word and could not bring it back.
    engine::Node& when = fill(state, unlocked ? "WhenUnlocked" : "WhenLocked");
    when.addComponent<IsActive>();
    auto& condition = when.addComponent<AchievementUnlockedActive>();
    condition.id = name;
    // The second pass asks for the opposite state. For an earned id WhenUnlocked holds and shows
    // its word, while WhenLocked fails and hides the other.
    condition.unlocked = unlocked;
    when.addComponent<ActivateTargetObject>().targetObject = &word;
  }
}

// The list scrolls: by dragging, and with the arrow keys on a keyboard.
engine::Node& achievementList(engine::Node& card) {
  // Stretched over the card less these amounts: 1040 - 420 = 620 wide and 640 - 250 = 390 high.
  // The shift of 170 right and 10 up puts its left edge at 380, clear of the numbers, which end at
  // 340, and its lower edge at 135, above the buttons, which reach 110.
  engine::Node& view = element(card, "AchievementList", {0, 0}, {1, 1}, {170, 10}, {-420, -250});
  view.addComponent<engine::ui::RectMask>();
  panel(view, Palette::kHoney, 24, 0.18f);
  engine::Node& content = element(view, "Entries", {0, 1}, {1, 1}, {}, {0, 0}, {0.5f, 1});
  auto& rows = content.addComponent<engine::ui::VerticalLayoutGroup>();
  rows.padding = {12, 12, 12, 12};
  rows.spacing = 8;
  rows.childControlWidth = rows.childControlHeight = true;
  rows.childForceExpandWidth = true;
  // The content starts with no height; the fitter gives it the sum of rows, gaps and padding. Ten
  // rows would make 24 + 10 * 52 + 9 * 8 = 616, more than the view's 390, which leaves something
  // to scroll.
  content.addComponent<engine::ui::ContentSizeFitter>().verticalFit = engine::ui::FitMode::PreferredSize;
  for (std::string_view id : achievement_list::kIds) achievementRow(content, id);
  auto& scroll = view.addComponent<engine::ui::ScrollRect>();
  scroll.content = &engine::ui::RectTransform::require(content);
  scroll.horizontal = false;
  scroll.movementType = engine::ui::MovementType::Clamped;
  view.addComponent<UIScrollWithKeyboard>().scrollSpeed = 600;
  view.addComponent<UIScrollResetOnEnable>();
  return view;
}

// "Open the page?" with Open and Cancel (Escape); while it shows, the view beneath takes no input.
engine::Node& linkDialog(engine::Node& screen) {
  engine::Node& dialog = fill(screen, "LinkDialog");
  dialog.setActive(false);
  dialog.addComponent<UIDialog>();
  dialog.addComponent<engine::ui::CanvasGroup>();
  dialog.addComponent<UIFadeInOnEnable>();
  dialog.addComponent<UISelectButton>();
  panel(fill(dialog, "Dim"), Palette::kText, 0, 0.4f);
  engine::Node& card = element(dialog, "DialogCard", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {720, 360});
  card.addComponent<UIScaleToFitParent>();
  panel(card, Palette::kCream, 44);
  engine::Node& question = element(card, "Question", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {620, 150});
  localizedLabel(question, "link_confirm", 36, Palette::kText);

  engine::Node& open = button(card, "Open", "menu_open", {-140, -110}, {240, 80}, Palette::kCoral);
  // The general page stands for the platforms that the two entries after it do not list.
  auto& link = open.addComponent<UIButtonOpenUrl>();
  link.url = kWebPage;
  auto& android = open.addComponent<UIPlatformSpecificUrl>();
  android.platforms = {engine::RuntimePlatform::Android};
  android.url = kAndroidPage;
  auto& iphone = open.addComponent<UIPlatformSpecificUrl>();
  iphone.platforms = {engine::RuntimePlatform::IPhonePlayer};
  iphone.url = kIPhonePage;
  open.addComponent<UICloseDialogButton>();

  engine::Node& cancel = button(card, "Cancel", "menu_cancel", {140, -110}, {240, 80}, Palette::kWhite);
  cancel.addComponent<UICloseDialogButton>();
  cancel.addComponent<UIButtonFromKeyPress>().key = engine::KeyCode::Escape;
  // The result is used untested: button() has to have put a UIButtonSound on the node.
  cancel.getComponent<UIButtonSound>()->sound = SoundEvent::menu_Back;
  cancel.addComponent<AutoSelectable>();  // the safe answer first
  linkRows({&card});
  return dialog;
}

}  // namespace

// Every achievement with whether it is earned, the long-term numbers, the way back to the
// pause menu (also Escape) and the game's web page behind a question.
void fillAchievementsScreen(engine::Node& screen, const ScreenSet& set) {
  screen.addComponent<UIMenuShowDogfaceTag>();
  engine::Node& body = fill(screen, "AchievementsBody");
  body.addComponent<engine::ui::CanvasGroup>();
  body.addComponent<UIFadeInOnEnable>();
  body.addComponent<UISelectButton>();
  panel(fill(body, "Dim"), Palette::kText, 0, 0.45f);
  engine::Node& card = element(body, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kCardSize);
  card.addComponent<UIScaleToFitParent>();  // larger on a phone held upright
  panel(card, Palette::kCream, 44);
  engine::Node& heading = element(card, "Heading", {0.5f, 1}, {0.5f, 1}, {0, -24}, {kCardSize.x - 80, 72}, {0.5f, 1});
  localizedLabel(heading, "menu_achievements", 56, Palette::kText, engine::ui::TextAnchor::MiddleCenter,
                 UILocalizedFont::Style::Title);

  engine::Node& stats = element(card, "Stats", {0, 1}, {0, 1}, {40, -120}, {300, 400}, {0, 1});
  using P = UIText_Progress::Property;
  // Steps of 96 leave 12 between lines of 84, and the fourth ends at 288 + 84 = 372, within the
  // column's 400.
  statLine(stats, "score_total_label", P::TotalScore, 0);
  statLine(stats, "score_total_time_label", P::TotalTime, -96);
  statLine(stats, "score_best_label", P::BestSessionScore, -192);
  statLine(stats, "score_best_time_label", P::BestSessionTime, -288);

  achievementList(card);

  engine::Node& buttons = element(card, "Buttons", {0.5f, 0}, {0.5f, 0}, {0, 70}, {kCardSize.x - 80, 80});
  engine::Node& back = button(buttons, "Back", "menu_back", {-170, 0}, {300, 76}, Palette::kCoral);
  // Read once, here: the pause screen's node has to be in the set before this function runs.
  back.addComponent<UIChangeStateOnClick>().targetState = set.pause;
  back.addComponent<UIButtonFromKeyPress>().key = engine::KeyCode::Escape;
  back.getComponent<UIButtonSound>()->sound = SoundEvent::menu_Back;
  back.addComponent<AutoSelectable>();
  engine::Node& web = button(buttons, "WebPage", "menu_website", {170, 0}, {300, 76}, Palette::kWhite);
  // The dialog hangs from the screen, not from the body, because the body loses its input while
  // the dialog shows. Made after the body, it is also drawn over it.
  engine::Node& dialog = linkDialog(screen);
  web.addComponent<UIShowDialogButton>().dialog = &dialog;
  // An exhibition's visitors are not sent to a browser.
  engine::Node& webCondition = fill(body, "WebPageCondition");
  webCondition.addComponent<IsActive>();
  webCondition.addComponent<ActivateWithExhibitionMode>().exhibitionModeEnabled = false;
  webCondition.addComponent<ActivateTargetObject>().targetObject = &web;
  linkRows({&buttons});
  // Back and the dialog's Cancel both answer to Escape. This keeps the key with Cancel while the
  // dialog shows, so that one press does not also leave the screen.
  body.addComponent<DisableUIInteractivityIfObjectIsActive>().target = &dialog;
}

}  // namespace screens
