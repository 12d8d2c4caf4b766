#pragma once
#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {
class Node;
}

// Hides a language's button when that language is not offered. It only ever hides: a later
// change of the offered list shows nothing until the node is enabled anew.
class DisableIfLanguageNotEnabled : public engine::Component {
  CP_COMPONENT(DisableIfLanguageNotEnabled)
 public:
  static constexpr int kFrameOrder = -99;

  engine::Ref<engine::Node> targetObject;

  void onEnable() override;
};
