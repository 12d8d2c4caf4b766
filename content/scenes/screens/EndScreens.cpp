#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "content/scenes/screens/CastRow.h"
#include "content/scenes/screens/ScreenKit.h"
#include "content/scenes/screens/Screens.h"
#include "content/scenes/screens/VisitorPortraits.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/SetGameSceneOnEnable.h"
#include "game/flow/UIChangeStateWithDelay.h"
#include "game/flow/UIEndScreen.h"
#include "game/play/Character.h"
#include "game/records/CharacterType.h"
#include "game/services/RequestReviewOnDisable.h"
#include "game/ui/ActivateIfFinishCountInRange.h"
#include "game/ui/ActivateTargetObject.h"
#include "game/ui/ActivateWithDelay.h"
#include "game/ui/CharacterDelayNewlyUnlockedActive.h"
#include "game/ui/CharacterNewlyUnlockedActive.h"
#include "game/ui/IsActive.h"
#include "game/ui/UIFadeInOnEnable.h"
#include "game/ui/UINoise.h"
#include "game/ui/effects/UINoiseIfActive.h"
#include "game/ui/effects/UINoiseSound.h"
#include "game/ui/effects/UIPunchIfActive.h"

namespace screens {

namespace {

struct Unlocked {
  CharacterType character;
  const char* screenName;
  const char* nameKey;
  std::uint32_t backdrop;
};

// In the order finishes unlock them: the first finish the mouse, the fourth the elephant, each
// on a backdrop of its signature colour.
constexpr Unlocked kUnlocks[] = {
    {CharacterType::Mouse, "Unlock_Mouse", "character_mouse", 0xE4E0EE},
    {CharacterType::Bird, "Unlock_Bird", "character_bird", 0xFBEBC4},
    {CharacterType::Dwarf, "Unlock_Dwarf", "character_dwarf", 0xF6D6CF},
    {CharacterType::Elephant, "Unlock_Elephant", "character_elephant", 0xDCE6F1},
};

// Long enough to read, so a press left over from the pull cannot skip it.
constexpr float kUnlockShowTime = 4;
// Long enough to find the newcomer in the cast row.
constexpr float kEndShowTime = 5;
// The newcomer arrives shaking, as if still on its way, and settles with a pop this long
// after the card shows; its name follows then.
constexpr float kSettleTime = 1.6f;

// Marks `node` as the visitor's and narrows its condition to "newly unlocked, and (not) yet
// settled".
void whileNewlyUnlocked(engine::Node& node, CharacterType character, bool settled) {
  node.addComponent<Character>().character = character;
  node.addComponent<IsActive>();
  node.addComponent<CharacterNewlyUnlockedActive>();
  auto& delay = node.addComponent<CharacterDelayNewlyUnlockedActive>();
  delay.delay = kSettleTime;
  delay.inverse = !settled;
}

// The newcomer's portrait on its badge: jittering with a crackle while it arrives, then
// settling with a pop and the unlock sound.
void arrivingPortrait(engine::Node& badge, CharacterType character) {
  engine::Node& portrait = fill(badge, "UnlockPortrait", 22);
  // Alive on its card: the visitor goes on with its own idle movement.
  PortraitPose pose = visitorPortrait(character);
  pose.cyclesPerSecond = 0.5f;
  puppetPortrait(badge.world(), portrait, std::move(pose));
  whileNewlyUnlocked(portrait, character, false);
  auto& noise = portrait.addComponent<UINoise>();
  noise.fade = 0;  // it builds up as the card shows
  // Quick and wide, so it reads as a struggle to get through rather than a drift.
  noise.frequency = 5;
  noise.rotationAmplitude = 40;
  noise.translationAmplitude = 30;
  noise.useScale = true;
  noise.scaleAmplitude = 0.4f;
  auto& follow = portrait.addComponent<UINoiseIfActive>();
  follow.fadeInTime = 0.5f;
  follow.fadeOutTime = 0.2f;
  badge.addComponent<UINoiseSound>().noiseObjects = {&portrait};

  whileNewlyUnlocked(badge, character, true);
  badge.addComponent<UIPunchIfActive>();
}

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
  engine::Node& badge = element(card, "UnlockPicture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {300, 300});
  panel(badge, unlocked.backdrop, 150);
  arrivingPortrait(badge, unlocked.character);

  // The name is told once the newcomer has settled, fading in. It is built shown, so that it
  // wakes (and makes what its text needs) with the card; the card's condition hides it at once.
  engine::Node& name = element(card, "UnlockName", {0, 0}, {1, 0}, {0, 50}, {-80, 110}, {0.5f, 0});
  localizedLabel(name, unlocked.nameKey, 72, Palette::kText);
  name.addComponent<engine::ui::CanvasGroup>();
  name.addComponent<UIFadeInOnEnable>();
  card.addComponent<IsActive>();
  card.addComponent<ActivateWithDelay>().delay = kSettleTime;
  card.addComponent<ActivateTargetObject>().targetObject = &name;
}

// A line of `key` shown only while the number of finishes lies in [min, max] (max -1: no end).
void lineForFinishes(engine::Node& parent, const char* name, const char* key, std::int32_t min, std::int32_t max) {
  engine::Node& line = element(parent, name, {0, 1}, {1, 1}, {0, -142}, {-80, 56}, {0.5f, 1});
  line.addComponent<IsActive>();
  auto& range = line.addComponent<ActivateIfFinishCountInRange>();
  range.min = min;
  range.max = max;
  engine::Node& text = fill(line, std::string(name) + "_text");
  localizedLabel(text, key, 36, Palette::kText);
  line.addComponent<ActivateTargetObject>().targetObject = &text;
}

// Thanks for playing, a word on this finish and the cast so far; then the next session.
// Showing it closes the session as finished.
void fillEndScreen(engine::Node& screen) {
  screen.addComponent<SetGameSceneOnEnable>().scene = GameScene::Finished;
  screen.addComponent<UIEndScreen>().waitTime = kEndShowTime;
  // Leaving it, a finished session may ask for a store review: at most once a day.
  screen.addComponent<RequestReviewOnDisable>();
  engine::Node& card = element(screen, "EndCard", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1040, 540});
  panel(card, Palette::kMint, 60);
  engine::Node& thanks = element(card, "EndThanks", {0, 1}, {1, 1}, {0, -32}, {-80, 104}, {0.5f, 1});
  localizedLabel(thanks, "end_thanks", 72, Palette::kText, engine::ui::TextAnchor::MiddleCenter,
                 UILocalizedFont::Style::Title);
  lineForFinishes(card, "FirstFinish", "end_first_finish", 1, 1);
  lineForFinishes(card, "MoreFinishes", "end_more_finishes", 2, -1);
  buildCastRow(card);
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
