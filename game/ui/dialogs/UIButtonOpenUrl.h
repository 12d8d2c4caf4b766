#pragma once
#include <string>

#include "engine/core/Component.h"

// A click opens `url` in the platform's browser (only web links are opened; see LinkOpener).
class UIButtonOpenUrl : public engine::Component {
  CP_COMPONENT(UIButtonOpenUrl)
 public:
  static constexpr int kFrameOrder = 100;
  std::string url;

  void update() override;
};
