#pragma once
#include <string_view>

#include "game/services/AnalyticsValue.h"

// The platform's analytics service: custom events, the limit-user-tracking switch and the
// initialization it holds back until told to finish it. Found as a world service:
//   world.provide<IAnalyticsService>(&service);
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void CustomEvent(std::string_view name, const AnalyticsParams& params) = 0;
  virtual void SetLimitUserTracking(bool limit) = 0;
  virtual void ResumeInitialization() = 0;
};
