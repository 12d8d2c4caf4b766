#include "content/scenes/screens/IngameHints.h"
#include "content/scenes/screens/ScreenKit.h"
#include "content/scenes/screens/Screens.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "game/flow/ShowHighScoreTextWhileActive.h"
#include "game/flow/UIChangeStateIfGameFinished.h"
#include "game/flow/UIChangeStateOnClick.h"
#include "game/flow/UIIngameScreenTag.h"
#include "game/flow/UIUnpauseGameOnEnable.h"
#include "game/ui/ActivateCanvasGroup.h"
#include "game/records/UIButtonState.h"
#include "game/ui/IsActive.h"
#include "game/ui/effects/PulsateScale.h"
#include "game/ui/effects/UIPunchIfActive.h"
#include "game/ui/UIButtonFromKeyPress.h"
#include "game/ui/UIButtonSound.h"
#include "game/ui/UIHighscoreGroup.h"
#include "game/ui/UIMenuButtonEnabler.h"
#include "game/ui/UIText_CurrentScore.h"

namespace screens {

// Play: the game runs while this shows. The count at the top centre, the new-best marker
// under it, and the menu button (also Escape) in the corner.
void fillIngameScreen(engine::Node& screen, const ScreenSet& set) {
  screen.addComponent<UIUnpauseGameOnEnable>();
  screen.addComponent<UIIngameScreenTag>();
  screen.addComponent<ShowHighScoreTextWhileActive>();
  // A finished session shows the unlock screen of its finish; a finish that unlocks nobody
  // reloads the game.
  auto& finished = screen.addComponent<UIChangeStateIfGameFinished>();
  for (engine::Node* unlock : set.unlocks) finished.targetStates.push_back(unlock);

  engine::Node& count = element(screen, "Count", {0.5f, 1}, {0.5f, 1}, {0, -kMargin}, {640, 170}, {0.5f, 1});
  label(count, 150, Palette::kText);
  count.addComponent<UIText_CurrentScore>();

  engine::Node& best = element(screen, "NewBest", {0.5f, 1}, {0.5f, 1}, {0, -kMargin - 175}, {420, 70}, {0.5f, 1});
  panel(best, Palette::kSky, 35);
  best.addComponent<IsActive>();
  best.addComponent<UIHighscoreGroup>();
  // Shown while its condition holds; the node stays active so the condition keeps running.
  best.addComponent<engine::ui::CanvasGroup>().alpha = 0;
  best.addComponent<ActivateCanvasGroup>();
  // It breathes gently while it shows; its words pop with a chime when it appears.
  auto& breathe = best.addComponent<PulsateScale>();
  breathe.frequency = 1;
  breathe.minScale = 1;
  breathe.maxScale = 1.05f;
  engine::Node& bestText = fill(best, "NewBestText", 6);
  localizedLabel(bestText, "score_new_best", 40, Palette::kWhite);
  bestText.addComponent<UIPunchIfActive>().activationSource = &best;

  engine::Node& corner = element(screen, "MenuCorner", {1, 1}, {1, 1}, {-kMargin, -kMargin}, {110, 110}, {1, 1});
  engine::Node& menuButton = plainButton(corner, "MenuButton", "II", {}, {110, 110}, Palette::kSky);
  menuButton.addComponent<UIButtonFromKeyPress>().key = engine::KeyCode::Escape;
  menuButton.addComponent<UIChangeStateOnClick>().targetState = set.pause;
  // Away while a visitor's scene or the ending holds the menu shut, Escape with it: a restart
  // from the pause menu during the ending would close the session unfinished and lose it.
  corner.addComponent<UIMenuButtonEnabler>().menuButton = &menuButton;

  addStartHints(screen);
  addHalfwayCheers(screen);
  addPullHint(screen);
}

}  // namespace screens
