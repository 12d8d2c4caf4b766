#include "engine/host/desktop/WindowSize.h"

#include <algorithm>

namespace engine {
namespace {
constexpr WindowSize kDefault{1280, 720};
// Usable bounds leave out panels but not the window's own title bar and borders.
constexpr int kRoomPercent = 90;
}  // namespace

WindowSize initialWindowSize(WindowSize usable) {
  const int roomWidth = usable.width * kRoomPercent / 100;
  const int roomHeight = usable.height * kRoomPercent / 100;
  if (roomWidth <= 0 || roomHeight <= 0) return kDefault;  // the display told us nothing
  if (kDefault.width <= roomWidth && kDefault.height <= roomHeight) return kDefault;
  const int width = std::max(16, std::min(roomWidth, roomHeight * 16 / 9) / 16 * 16);
  return {width, width * 9 / 16};
}

}  // namespace engine
