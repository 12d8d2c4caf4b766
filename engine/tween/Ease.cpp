/*
 * Turns an easing value into its printable name by indexing a table, so the names must stay in the
 * enum's declaration order.
 */
#include "engine/tween/Ease.h"

namespace engine {

const char* easeName(Ease ease) {
  static constexpr const char* kNames[kEaseCount] = {
      "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",
      "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",   "OutQuart",
      "InOutQuart", "InBack",   "OutBack",    "InOutBack",    "InElastic", "OutElastic",
      "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};
  const int index = static_cast<int>(ease);
  // A value cast from outside the enum, such as 200, gives "?".
  return index >= 0 && index < kEaseCount ? kNames[index] : "?";
}

}  // namespace engine
