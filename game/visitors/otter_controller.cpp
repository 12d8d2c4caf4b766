#include "game/visitors/otter_controller.h"

#include <algorithm>
#include <string_view>

#include "engine/anim/AnimationController.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "game/play/InputManager.h"
#include "game/play/PlayAchievements.h"
#include "game/records/GameSession.h"
#include "game/visitors/otter/otter_gauge.h"
#include "game/visitors/otter_pull_score.h"

namespace {

// A slap phase this short (seconds in the slap states) earns an achievement.
constexpr float kQuickSlapTime = 14;
constexpr std::int64_t kPullFromCount = 300;
// From this count on the strong pull unlocks without the pull score.
constexpr std::int64_t kStrongPullAnywayCount = 1000;

bool isAny(std::string_view s, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), s) != names.end();
}

}  // namespace

void otter_controller::awake() {
  animator_ = node().getComponent<engine::AnimationController>();
  gauge_ = node().getComponent<otter_gauge>();
  pullScore_ = node().getComponent<otter_pull_score>();
}

void otter_controller::update() {
  engine::AnimationController* otter = animator_.get();
  if (!otter) return;
  const std::string_view state = otter->currentStateName();
  const bool down = InputManager::GetInputDown();
  // The arrival: it runs in by itself and then waits to be slapped.
  if (state == "game_otter_01") otter->setTrigger("go_02");
  if (state == "game_otter_03_00" && down) otter->setTrigger("go_04");

  const OtterState before = GameSession::otterState();
  if (before == OtterState::Slap)
    slapRules(*otter);
  else if (before == OtterState::Pull)
    pullRules(*otter);
  const OtterState after = GameSession::otterState();
  if (after != before) phaseChanged(before == OtterState::Pull, after == OtterState::Pull);
}

void otter_controller::slapRules(engine::AnimationController& otter) {
  const std::string_view state = otter.currentStateName();
  if (!isAny(state, {"game_otter_04_00", "game_otter_04", "game_otter_03_00", "game_otter_05"})) return;
  timer_slap += world().time().deltaTime;
  if (InputManager::GetInputDown()) {
    // Each press slaps the other cheek.
    if (state == "game_otter_04_00" || state == "game_otter_04")
      otter.setTrigger("go_05");
    else if (state == "game_otter_05")
      otter.setTrigger("go_04");
  }
  if (GameSession::currentScore() >= kPullFromCount) {
    GameSession::otterState(OtterState::Pull);
    if (timer_slap <= kQuickSlapTime) PlayAchievements::unlock("otter_horny");
  }
}

void otter_controller::pullRules(engine::AnimationController& otter) {
  const engine::AnimationStateInfo s = otter.currentStateInfo();
  const std::string_view S = s.name;
  const bool pressed = InputManager::GetInputPressed();

  isPullingStrongly = isAny(S, {"game_otter_06_00_2", "game_otter_09", "game_otter_10", "game_otter_12"});
  const bool followsTension = S == "game_otter_07" || S == "game_otter_09";
  if (followsTension)
    tension = s.normalizedTime;
  else if (S == "game_otter_10" || S == "game_otter_07_end_boil")
    tension = 1;
  else
    tension = 0;

  // With the strong pull unlocked, only the strong states pull: a weak tug lets go.
  const bool pulling = pressed && (isPullingStrongly || !strongUnlocked);
  const float rate = pulling ? (s.normalizedTime < 1 ? 1.0f : 0.0f) : -1.0f;
  tension = engine::clamp01(tension + rate / s.length * world().time().deltaTime);

  if (otter_gauge* gauge = gauge_.get()) gaugeSpring(*gauge);

  // A pull starts from whichever slap pose the otter was caught in.
  if (S == "game_otter_04_00" || S == "game_otter_04")
    otter.play("game_otter_06_first_b");
  else if (S == "game_otter_03_00" || S == "game_otter_05")
    otter.play("game_otter_06_first");

  // The tug's pose is the tension itself.
  if (followsTension) otter.play(S, 0, tension);
  if (pulling) {
    if (S == "game_otter_06_00") otter.setTrigger("go_07");
    if (S == "game_otter_06_00_2") otter.setTrigger("go_09");
  }
  if (S == "game_otter_07") {
    if (tension <= 0) otter.play("game_otter_06_00", 0, 0);
    if (tension >= 1) otter.setTrigger("go_07_end_boil");
  }
  if (S == "game_otter_09") {
    if (tension <= 0) otter.play("game_otter_06_00_2", 0, 0);
    if (tension >= 1) otter.setTrigger("go_10");
  }
  if (!pulling) {
    if (S == "game_otter_10") otter.play("game_otter_09", 0, 0.9f);
    if (S == "game_otter_07_end_boil") otter.play("game_otter_07", 0, 0.9f);
  }
  strongUnlock(otter, pressed);

  if (otter.isInState("game_otter_12")) GameSession::gameScene(GameScene::EndVideo);

  otter_gauge* gauge = gauge_.get();
  if (!gauge) return;
  overdrive = gauge->max == static_cast<float>(overdrivePositiveValue)
                  ? 0
                  : engine::clamp01((gauge->value() - gauge->max) / (static_cast<float>(overdrivePositiveValue) - gauge->max));
  if (overdrive >= 1 && pulling && S == "game_otter_10") {
    // The gauge freezes at its peak while the otter comes out.
    gauge->setEnabled(false);
    otter.setTrigger("go_12");
  }
}

void otter_controller::gaugeSpring(otter_gauge& gauge) const {
  float stiffness, target;
  if (tension <= 0.5f) {
    stiffness = (1 - 2 * tension) * 20;
    target = static_cast<float>(pullStartCount);
  } else {
    float e = 0.2f;
    if (isPullingStrongly) {
      const std::int64_t beyond = std::max<std::int64_t>(0, GameSession::currentScore() - startSpeedupScore);
      e = 0.2f + 0.008f * static_cast<float>(beyond);
    }
    stiffness = std::min(e, maxPullForce) * (2 * tension - 1);
    target = static_cast<float>(isPullingStrongly ? pullEndTargetCount : pullTargetCountFirst);
  }
  gauge.spring.spring = stiffness;
  gauge.target = target;
}

// The unlock waits for a release, so a pull held through it does not jump to the strong one.
void otter_controller::strongUnlock(engine::AnimationController& otter, bool pressed) {
  if (!strongUnlocked) {
    const otter_pull_score* score = pullScore_.get();
    const bool earned = (score && score->cumulativePullCount >= targetForStrongPull) ||
                        GameSession::currentScore() >= kStrongPullAnywayCount;
    if (!earned || pressed) return;
    strongUnlocked = true;
    engine::PlatformLog::info("otter: strong pull unlocked");
  }
  otter.setTrigger("go_06_00_2");
}

void otter_controller::phaseChanged(bool leftPull, bool enteredPull) {
  // Rare and telling: the trace shows when the pull began (or was left).
  engine::PlatformLog::info(enteredPull ? "otter: pull phase" : "otter: slap phase");
  if (leftPull) {
    tension = 0;
    isPullingStrongly = false;
    strongUnlocked = false;
    if (otter_gauge* gauge = gauge_.get()) gauge->setEnabled(false);
  }
  if (enteredPull)
    if (otter_gauge* gauge = gauge_.get()) gauge->setEnabled(true);
}
