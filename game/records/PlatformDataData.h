#pragma once
#include <optional>
#include <string>

// Facts about the platform services, kept between runs.
struct PlatformDataData {
  // UTC time of the last store-review request as DateTime text; absent until the first one.
  std::optional<std::string> lastReviewDateTime;

  template <class Self, class Visitor>
  static void visitFields(Self& self, Visitor& v) {
    v("lastReviewDateTime", self.lastReviewDateTime);
  }
};
