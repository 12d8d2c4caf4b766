#include "content/scenes/screens/ScreenKit.h"
#include "content/scenes/screens/Screens.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIPressForStartGame.h"
#include "game/ui/UIStartScreenInputInfo.h"
#include "game/ui/effects/PressTheKey_alpha.h"

namespace screens {

// The game's name, large, and the hint for this input mode; releasing the button starts.
// Neither takes pointer input: on a phone a touch that begins on the interface is not the
// button, and the title is a place to tap anywhere, the card in the middle most of all.
void fillTitleScreen(engine::Node& screen, const ScreenSet& set) {
  screen.addComponent<UIPressForStartGame>().targetState = set.ingame;

  engine::Node& card = element(screen, "TitleCard", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {900, 300});
  panel(card, Palette::kMint, 60).raycastTarget = false;
  engine::Node& name = fill(card, "GameName", 24);
  // A name is kept on one line; a long one shrinks instead.
  localizedLabel(name, "title", 128, Palette::kText, engine::ui::TextAnchor::MiddleCenter, UILocalizedFont::Style::Title)
      .horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;

  // On a cream pill, so the hint reads over any part of the room.
  engine::Node& pill = element(screen, "InputHintPill", {0.5f, 0}, {0.5f, 0}, {0, kMargin + 110}, {560, 96});
  panel(pill, Palette::kCream, 48, 0.92f).raycastTarget = false;
  engine::Node& hint = fill(pill, "InputHint", 8);
  localizedLabel(hint, "title_input_keyboard", 52, Palette::kText);
  hint.addComponent<UIStartScreenInputInfo>();
  // Blinks while the game's clock runs (a second shown, a second hidden).
  hint.addComponent<PressTheKey_alpha>();
}

}  // namespace screens
