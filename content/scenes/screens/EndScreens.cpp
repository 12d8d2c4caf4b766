#include <string>

#include "content/scenes/screens/ScreenKit.h"
#include "content/scenes/screens/Screens.h"
#include "engine/core/Node.h"
#include "game/flow/SetGameSceneOnEnable.h"
#include "game/flow/UIChangeStateWithDelay.h"
#include "game/flow/UIEndScreen.h"
#include "game/play/Character.h"
#include "game/records/CharacterType.h"

namespace screens {

namespace {

struct Unlocked {
  CharacterType character;
  const char* screenName;
  const char* nameKey;
  std::uint32_t colour;  // the visitor's signature colour
};

// In the order finishes unlock them: the first finish the mouse, the fourth the elephant.
constexpr Unlocked kUnlocks[] = {
    {CharacterType::Mouse, "Unlock_Mouse", "character_mouse", 0xB8B2C8},
    {CharacterType::Bird, "Unlock_Bird", "character_bird", 0xF2B84B},
    {CharacterType::Dwarf, "Unlock_Dwarf", "character_dwarf", 0xE0685A},
    {CharacterType::Elephant, "Unlock_Elephant", "character_elephant", 0x9BB7D4},
};

// Long enough to read, so a press left over from the pull cannot skip it.
constexpr float kUnlockShowTime = 4;
constexpr float kEndShowTime = 3;

// A rounded card announcing the visitor: the title, the visitor's badge in its colour, its name.
void fillUnlockScreen(engine::Node& screen, const Unlocked& unlocked, engine::Node& end) {
  auto& next = screen.addComponent<UIChangeStateWithDelay>();
  next.targetState = &end;
  next.delay = kUnlockShowTime;

  engine::Node& card = element(screen, "UnlockCard", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 640});
  panel(card, Palette::kCream, 60, 0.96f);
  engine::Node& title = element(card, "UnlockTitle", {0, 1}, {1, 1}, {0, -40}, {-80, 110}, {0.5f, 1});
  localizedLabel(title, "unlock_title", 52, Palette::kText, engine::ui::TextAnchor::MiddleCenter,
                 UILocalizedFont::Style::Title);
  engine::Node& badge = element(card, "UnlockPicture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {260, 260});
  panel(badge, unlocked.colour, 130);
  badge.addComponent<Character>().character = unlocked.character;
  engine::Node& name = element(card, "UnlockName", {0, 0}, {1, 0}, {0, 50}, {-80, 110}, {0.5f, 0});
  localizedLabel(name, unlocked.nameKey, 72, Palette::kText);
}

// Thanks for playing; then the next session. Showing it closes the session as finished.
void fillEndScreen(engine::Node& screen) {
  screen.addComponent<SetGameSceneOnEnable>().scene = GameScene::Finished;
  screen.addComponent<UIEndScreen>().waitTime = kEndShowTime;
  engine::Node& card = element(screen, "EndCard", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 300});
  panel(card, Palette::kMint, 60);
  engine::Node& thanks = fill(card, "EndThanks", 24);
  localizedLabel(thanks, "end_thanks", 80, Palette::kText, engine::ui::TextAnchor::MiddleCenter,
                 UILocalizedFont::Style::Title);
}

}  // namespace

void buildEndScreens(engine::Node& manager, ScreenSet& set) {
  set.end = &screen(manager, "End");
  for (std::size_t i = 0; i < std::size(kUnlocks); ++i) {
    engine::Node& unlock = screen(manager, kUnlocks[i].screenName);
    fillUnlockScreen(unlock, kUnlocks[i], *set.end);
    set.unlocks[i + 1] = &unlock;
  }
  fillEndScreen(*set.end);
}

}  // namespace screens
