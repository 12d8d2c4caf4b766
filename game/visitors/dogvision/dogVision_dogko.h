#pragma once
// The dogko figure in the dog vision; its animation calls dogkoSound1 when it yaps.
#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"

class dogVision_dogko : public engine::Component {
  CP_COMPONENT(dogVision_dogko)

 public:
  void dogkoSound1();

  CP_METHODS(dogVision_dogko, CP_METHOD(dogVision_dogko, dogkoSound1))
};
