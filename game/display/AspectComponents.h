#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/display/AspectRatio.h"

namespace engine {
class Camera;
}

// The aspect pipeline of one node, in frame order: the screen's aspect, clamped to a range,
// then applied to the node's camera (a centred viewport with bars) or to its interface.

class AspectRatioFromScreen : public engine::Component {
  CP_COMPONENT(AspectRatioFromScreen)
 public:
  static constexpr int kFrameOrder = -200;
  void update() override;
};

class ClampAspectRatio : public engine::Component {
  CP_COMPONENT(ClampAspectRatio)
 public:
  static constexpr int kFrameOrder = -199;
  const AspectRatioClampSettings* clampSettings = nullptr;
  void update() override;
};

class ApplyAspectRatioToCamera : public engine::Component {
  CP_COMPONENT(ApplyAspectRatioToCamera)
 public:
  static constexpr int kFrameOrder = -198;
  void update() override;
};

class ApplyAspectRatioToUI : public engine::Component {
  CP_COMPONENT(ApplyAspectRatioToUI)
 public:
  static constexpr int kFrameOrder = -198;
  void update() override;
};

// On the camera that fills the bars: on exactly while the picture does not fill the screen,
// and on whenever no camera at all is on.
class EnableCameraIfAspectWasClamped : public engine::Component {
  CP_COMPONENT(EnableCameraIfAspectWasClamped)
 public:
  void start() override { update(); }
  void update() override;

 private:
  std::vector<engine::Camera*> cameras_;  // every camera, active or not, as of searched_
  std::uint64_t searched_ = ~std::uint64_t{0};
};
