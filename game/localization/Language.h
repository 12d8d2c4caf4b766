#pragma once
#include <string>

#include "engine/core/Component.h"

// The language the texts on its node are shown in.
class Language final : public engine::Component {
  CP_COMPONENT(Language)
 public:
  std::string language;
};
