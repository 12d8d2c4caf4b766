#pragma once
#include <string>

#include "engine/core/Component.h"

// Keeps the node's sprite in the given sorting layer and order, so a picture placed among the
// interface draws where the design wants it.
class SetSortingLayer : public engine::Component {
  CP_COMPONENT(SetSortingLayer)
 public:
  std::string sortingLayerName{"Default"};
  int sortingOrder = 0;

  void update() override;
};
