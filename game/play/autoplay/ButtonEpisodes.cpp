#include "game/play/autoplay/ButtonEpisodes.h"

#include <cstdint>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/play/DogStates.h"
#include "game/play/ScheduleStates.h"
#include "game/records/GameSession.h"

namespace {
// Long enough for the nose to reach its full stretch (eight frames), then back in.
constexpr float kStretchHold = 0.25f;
constexpr float kStretchRest = 0.2f;
// The view is near the top of its rise past this, where a release may leave the vision.
constexpr float kViewTop = 0.95f;
constexpr float kViewRestBeforeRising = 0.3f;
// The counts at which the player holds on into the dog vision, one per range of counts that
// earns it (up to 64, 65 to 99, 100 and more).
constexpr std::int64_t kVisionCounts[] = {30, 80, 120};

// The zoom into the vision, held through until the vision shows.
bool isGoingToVision(std::string_view dogState) {
  for (const dog::Look look : {dog::kBase, dog::kKe1, dog::kKe2})
    if (dog::kGoToVisionOf[look] == dogState) return true;
  return false;
}
}  // namespace

void ButtonEpisodes::findEpisodes(engine::Node& dog) {
  dog_ = &dog;
  slide_ = monkeyArrival_ = vision_ = nullptr;
  visionsSeen_ = 0;
  inVision_ = false;
  if (const engine::Scene* scene = dog.scene())
    scene->forEachNode([this](engine::Node* n) {
      if (n->name() == "game_ashika_add1") slide_ = n;
      if (n->name() == "game_monkey_add") monkeyArrival_ = n;
      if (n->name() == "dogVision_all") vision_ = n;
      return true;
    });
}

bool ButtonEpisodes::shown(const engine::Ref<engine::Node>& node) {
  const engine::Node* n = node.get();
  return n && n->activeInHierarchy();
}

std::optional<bool> ButtonEpisodes::button(engine::AnimationController& dog, bool held, float sinceEdge) {
  if (dog_.get() != &dog.node()) findEpisodes(dog.node());
  if (shown(slide_)) return true;
  if (shown(monkeyArrival_)) return stretchNose(held, sinceEdge);
  const bool inVision = shown(vision_);
  if (inVision && !inVision_) ++visionsSeen_;
  inVision_ = inVision;
  if (inVision) return seeThroughTheDogsEyes(*vision_.get(), held, sinceEdge);
  if (wantsVision(dog.currentStateName())) return true;
  return std::nullopt;
}

std::optional<bool> ButtonEpisodes::stretchNose(bool held, float sinceEdge) const {
  if (held) return sinceEdge < kStretchHold;
  return sinceEdge >= kStretchRest;
}

std::optional<bool> ButtonEpisodes::seeThroughTheDogsEyes(engine::Node& vision, bool held, float sinceEdge) const {
  const auto* view = vision.getComponent<engine::AnimationController>();
  if (!view) return std::nullopt;
  if (view->isInState("dogVision_sheep_in_move")) {
    if (held) return view->normalizedTime() <= kViewTop;
    return sinceEdge >= kViewRestBeforeRising;
  }
  return !held && sinceEdge >= kViewRestBeforeRising;
}

// From the top through both hold phases until the schedule zooms into the vision, once at
// each of the chosen counts.
bool ButtonEpisodes::wantsVision(std::string_view dogState) {
  constexpr int kVisions = static_cast<int>(std::size(kVisionCounts));
  if (visionsSeen_ >= kVisions) return false;
  const std::int64_t count = GameSession::currentScore();
  if (count < kVisionCounts[visionsSeen_]) return false;
  return dog::isIn(dog::kTop, dogState) || dog::isIn(dog::kHold2, dogState) || dog::isIn(dog::kHold3, dogState) ||
         isGoingToVision(dogState);
}
