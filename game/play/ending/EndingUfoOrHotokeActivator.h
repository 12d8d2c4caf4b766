#pragma once
// In the ending's score part: shows the buddha when it appeared three times or more in the
// session, the UFO otherwise (decided once, when the node first wakes).
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class EndingUfoOrHotokeActivator : public engine::Component {
  CP_COMPONENT(EndingUfoOrHotokeActivator)

 public:
  static constexpr std::int32_t kBuddhaAppearances = 3;

  engine::Ref<engine::Node> UFO;
  engine::Ref<engine::Node> HOTOKE;

  void awake() override;
};
