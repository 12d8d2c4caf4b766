#pragma once
// The last screen of a finished session. After a short wait it moves on to the screen its
// list names for this finish, or, with none, reloads the game into the next session.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectRegistry.h"

class UIEndScreen : public engine::Component {
  CP_COMPONENT(UIEndScreen)
 public:
  float waitTime = 2;
  float time = 0;
  // Indexed by the number of finished sessions, the current one included.
  std::vector<engine::Ref<engine::Node>> targetStates;

  void onEnable() override;
  void update() override;
};
