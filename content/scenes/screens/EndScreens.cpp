#include <algorithm>
#include <array>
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

// A round part of a visitor's portrait: a rounded rectangle as round as it can be.
struct Blob {
  const char* name;
  engine::Vec2 centre;  // from the portrait's centre
  engine::Vec2 size;
  std::uint32_t colour;
};

struct Unlocked {
  CharacterType character;
  const char* screenName;
  const char* nameKey;
  std::uint32_t backdrop;
  std::array<Blob, 8> portrait;  // back to front; an empty name ends it
};

constexpr std::uint32_t kInk = 0x3B2A22;

// In the order finishes unlock them: the first finish the mouse, the fourth the elephant. Each
// portrait is the visitor's face in its signature colour, drawn from round parts.
constexpr Unlocked kUnlocks[] = {
    {CharacterType::Mouse, "Unlock_Mouse", "character_mouse", 0xE4E0EE,
     {{{"EarLeft", {-70, 60}, {110, 110}, 0xB8B2C8}, {"EarRight", {70, 60}, {110, 110}, 0xB8B2C8},
       {"InnerEarLeft", {-70, 60}, {60, 60}, 0xF29C9C}, {"InnerEarRight", {70, 60}, {60, 60}, 0xF29C9C},
       {"Head", {0, -20}, {170, 150}, 0xB8B2C8}, {"EyeLeft", {-35, -5}, {22, 26}, kInk},
       {"EyeRight", {35, -5}, {22, 26}, kInk}, {"Nose", {0, -50}, {30, 24}, 0xF29C9C}}}},
    {CharacterType::Bird, "Unlock_Bird", "character_bird", 0xFBEBC4,
     {{{"Tail", {-80, -30}, {90, 50}, 0xD99A2B}, {"Body", {0, -10}, {190, 170}, 0xF2B84B},
       {"Wing", {-20, -35}, {110, 70}, 0xD99A2B}, {"Beak", {100, 10}, {56, 30}, 0xF07F3C},
       {"Eye", {45, 30}, {26, 30}, kInk}, {"Cheek", {55, -10}, {30, 20}, 0xF29C9C}}}},
    {CharacterType::Dwarf, "Unlock_Dwarf", "character_dwarf", 0xF6D6CF,
     {{{"Hat", {0, 70}, {130, 150}, 0xE0685A}, {"HatBrim", {0, 20}, {190, 40}, 0xB84A3E},
       {"Face", {0, -25}, {150, 120}, 0xF3C9A5}, {"Beard", {0, -85}, {170, 110}, 0xFFFFFF},
       {"EyeLeft", {-30, -15}, {20, 24}, kInk}, {"EyeRight", {30, -15}, {20, 24}, kInk},
       {"Nose", {0, -40}, {44, 36}, 0xE89A82}}}},
    {CharacterType::Elephant, "Unlock_Elephant", "character_elephant", 0xDCE6F1,
     {{{"EarLeft", {-95, 10}, {130, 160}, 0x7E9CBD}, {"EarRight", {95, 10}, {130, 160}, 0x7E9CBD},
       {"Head", {0, 10}, {170, 160}, 0x9BB7D4}, {"Trunk", {0, -85}, {50, 130}, 0x9BB7D4},
       {"EyeLeft", {-35, 25}, {20, 24}, kInk}, {"EyeRight", {35, 25}, {20, 24}, kInk},
       {"CheekLeft", {-50, -5}, {30, 20}, 0xF29C9C}, {"CheekRight", {50, -5}, {30, 20}, 0xF29C9C}}}},
};

void drawPortrait(engine::Node& picture, const Unlocked& unlocked) {
  for (const Blob& blob : unlocked.portrait) {
    if (!blob.name) break;
    engine::Node& part = element(picture, blob.name, {0.5f, 0.5f}, {0.5f, 0.5f}, blob.centre, blob.size);
    panel(part, blob.colour, std::min(blob.size.x, blob.size.y) / 2);
  }
}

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
  engine::Node& badge = element(card, "UnlockPicture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {280, 280});
  panel(badge, unlocked.backdrop, 140);
  badge.addComponent<Character>().character = unlocked.character;
  drawPortrait(badge, unlocked);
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
