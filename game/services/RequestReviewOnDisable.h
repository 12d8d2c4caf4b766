#pragma once
#include "engine/core/Component.h"

// The once-a-day gate for asking for a store review: each time it is disabled, and a day has
// passed since the last recorded request, the request time is recorded. There is no store
// prompt on the desktop, in the browser or headless, so recording is all it does there.
class RequestReviewOnDisable : public engine::Component {
  CP_COMPONENT(RequestReviewOnDisable)
 public:
  void onDisable() override;
};
