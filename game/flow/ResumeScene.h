#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Re-enters the part of the ending at which a stored session stopped: the end film (under
// an opaque cover, or from its score part) or the unlock part.
class ResumeScene : public engine::Component {
  CP_COMPONENT(ResumeScene)
 public:
  static constexpr int kFrameOrder = 3000;
  // The end film's frame at which its score part begins.
  static constexpr int kScorePartFrame = 1013;

  engine::Ref<engine::Node> videoScene;
  engine::Ref<engine::Node> unlockScene;
  // A cover with a group opacity and a fade-in-when-enabled component.
  engine::Ref<engine::Node> fade;

  void onEnable() override;

 private:
  void coverAtOnce() const;
  void startEndFilmAtScorePart() const;
};
