#pragma once

namespace engine {

struct WindowSize {
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(WindowSize, WindowSize) = default;
};

// The window's first size: 1280 x 720 when that fits the display's usable area with room
// for the window's frame and the desktop's panels, else the largest 16:9 size that does.
WindowSize initialWindowSize(WindowSize usable);

}  // namespace engine
