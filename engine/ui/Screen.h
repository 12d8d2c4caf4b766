#pragma once

namespace engine {
class World;
}

// The screen the interface is laid out for: its size in pixels and its density. The host writes
// it (window size, framebuffer size, the device's reported density) before each frame; the
// interface reads it when it lays out, hit-tests and draws. The framebuffer the interface draws
// into is this size.
namespace engine::ui {

struct Screen {
  int width = 1280;
  int height = 720;
  float dpi = 0;  // 0: the platform reports no density

  // The world's screen, added with the defaults above when the host has not provided one.
  static Screen& of(World& world);
};

}  // namespace engine::ui
