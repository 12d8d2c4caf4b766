/*
 * Sets the tracking limit before resuming initialization, so events held back until then go out
 * with it set.
 */
#include "game/services/AnalyticsStart.h"

#include "engine/core/World.h"
#include "game/services/IAnalyticsService.h"

void AnalyticsStart::start() {
  auto* service = world().tryService<IAnalyticsService>();
  if (!service) return;
  service->SetLimitUserTracking(true);
  service->ResumeInitialization();
}
