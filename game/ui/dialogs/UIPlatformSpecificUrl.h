#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RuntimePlatform.h"

// On the listed platforms the node's link button opens `url` instead of its own; several on
// one node give one link per group of platforms (the last to be enabled that matches wins).
class UIPlatformSpecificUrl : public engine::Component {
  CP_COMPONENT(UIPlatformSpecificUrl)
 public:
  std::vector<engine::RuntimePlatform> platforms;
  std::string url;

  void onEnable() override;
};
