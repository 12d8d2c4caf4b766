/*
 * Runs the start-up pass when its screen is shown: shared flags are reset, a closed session is
 * folded into the long-term totals, both records are saved and the game scene begins to load.
 * Later updates combine a minimum time with the loader's progress, then hand the first screen to
 * the nearest UIStateManager. The order in onEnable matters, because the fold needs the session's
 * values before they are reset.
 */
#include "game/flow/UIStartupLoadScene.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "game/audio/Sounds.h"
#include "game/flow/SceneLoader.h"
#include "game/flow/SharedFlags.h"
#include "game/flow/StoredGameScene.h"
#include "game/flow/UIChangeStateIfGameFinished.h"
#include "game/flow/UISceneLoadAndResetManager.h"
#include "game/flow/UIStateManager.h"
#include "game/play/CharacterManager.h"
#include "game/records/CountArithmetic.h"
#include "game/records/GameSession.h"
#include "game/records/Progress.h"
#include "game/records/Settings.h"
#include "game/services/Achievements.h"
#include "game/services/Analytics.h"

namespace {

// Closes the session into the long-term record: a restart adds its count and time to the
// totals; a finish also counts towards the bests and the number of finishes.
void foldSession(bool finished) {
  const std::int64_t score = GameSession::currentScore();
  const float time = GameSession::currentTime();
  Progress::totalScore(counts::add(Progress::totalScore(), score));
  Progress::totalTime(counts::addSeconds(Progress::totalTime(), time));
  if (!finished) return;
  Progress::bestSessionScore(std::max(Progress::bestSessionScore(), score));
  // Before the first finish the stored best is 0 and means "none yet".
  Progress::bestSessionTime(Progress::numOfFinish() == 0 ? time : std::min(Progress::bestSessionTime(), time));
  // Raised after the best time is set, because that line tests for a count of 0 to recognise the
  // first finish.
  Progress::numOfFinish(counts::next(Progress::numOfFinish()));
  // Once true it stays true; a finished session with at least three appearances sets it.
  Progress::hotokeFound(Progress::hotokeFound() || GameSession::TotalBuddhaAppearances() > 2);
}

}  // namespace

void UIStartupLoadScene::onEnable() {
  stateTime = 0;

  GameUIStateShared& flags = sharedFlags();
  // Read before the flag is cleared below, since the fold further down depends on it.
  const bool restartRequested = flags.restartRequested;
  flags.isVideoPlaying = false;
  flags.showEndScreen = false;
  flags.restartRequested = false;
  flags.showHighScoreText = false;
  flags.blockMenu = false;
  // UIUnpauseGameOnEnable lifts this pause when its screen is shown.
  flags.isPaused = true;

  if (Sounds::instance)
    Sounds::instance->ResetAll();
  else
    engine::PlatformLog::warning("No Sounds: the sound sources are not renewed");

  StoredGameScene::repair();

  bool resetSession = false;
  if (Settings::exhibitionMode()) {
    // Zeroed before the fold, so a finish in exhibition mode counts as the first and its time
    // becomes the best outright.
    Progress::numOfFinish(0);
    resetSession = true;
  }

  // A session stored at the unlock stage without an unlock screen to show is treated as finished,
  // so it is folded below.
  if (GameSession::gameScene() == GameScene::EndUnlock && !unlockScreen()) GameSession::gameScene(GameScene::Finished);

  const bool finished = GameSession::gameScene() == GameScene::Finished;
  if (restartRequested || finished) {
    foldSession(finished);
    Analytics::SendProgress(world());
    GameSession::ResetAll();
  } else if (resetSession) {
    // Exhibition mode discards every unfinished session without counting it.
    GameSession::ResetAll();
  }

  // The test is on the score, so a session that was not reset but still stands at 0 gets its
  // visitors refreshed too.
  if (GameSession::currentScore() == 0) {
    if (CharacterManager::Instance)
      CharacterManager::Instance->Refresh();
    else
      engine::PlatformLog::warning("No CharacterManager: the session starts without its visitors");
  }

  // Saved after the fold and the reset, so the next start reads the new session instead of the one
  // just counted.
  Progress::instance->Save();
  GameSession::instance->Save();

  if (SceneLoader::instance)
    SceneLoader::instance->Load(firstScene, true);
  else
    engine::PlatformLog::error("No SceneLoader: " + firstScene + " cannot be loaded");
}

void UIStartupLoadScene::update() {
  stateTime += world().time().unscaledDeltaTime;
  const float loaded = SceneLoader::instance ? SceneLoader::instance->progress() : 0.0f;
  // The product reaches 1 only when both factors do: 0.5 s into a 1 s minimum, with loading done,
  // it is 0.5.
  progress = std::clamp(stateTime / minTime, 0.0f, 1.0f) * loaded;
  if (progress < 1 || !Achievements::instance || !Achievements::instance->initialized()) return;

  engine::Node* screen = firstScreen();
  if (auto* manager = UIStateManager::nearest(node())) manager->targetState = screen;
}

// Null when the in-game node, its component or an entry for the finish count is absent.
engine::Node* UIStartupLoadScene::unlockScreen() const {
  engine::Node* ingame = ingameState.get();
  auto* finished = ingame ? ingame->getComponent<UIChangeStateIfGameFinished>() : nullptr;
  return finished ? finished->GetUnlockTargetState() : nullptr;
}

// The title can appear only for a session in normal play; the stages of the ending resume directly
// on their screens.
engine::Node* UIStartupLoadScene::firstScreen() const {
  switch (StoredGameScene::read()) {
    case GameScene::Game:
      return UISceneLoadAndResetManager::live().skipStartScreen ? ingameState.get() : titleState.get();
    case GameScene::EndVideo:
    case GameScene::EndScore:
      return ingameState.get();
    case GameScene::EndUnlock:
      return unlockScreen();
    case GameScene::Finished:
      engine::PlatformLog::error("can't set finished scene");
      return nullptr;
  }
  return nullptr;
}
