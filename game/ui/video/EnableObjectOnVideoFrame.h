#pragma once
// Shows targetObject once the film on videoObject has reached `frame`, and again whenever
// something hides it while the film stays at or past that frame.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class EnableObjectOnVideoFrame : public engine::Component {
  CP_COMPONENT(EnableObjectOnVideoFrame)

 public:
  engine::Ref<engine::Node> videoObject;
  engine::Ref<engine::Node> targetObject;
  std::int32_t frame = 1400;

  void update() override;
};
