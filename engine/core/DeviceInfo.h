#pragma once
#include <cstdint>
#include <string>

namespace engine {

// What the device tells the game about itself. The host fills it before each frame (the
// headless host with fixed values, so runs repeat); the game reads it and may set the fields
// marked "requested".
struct DeviceInfo {
  int screenWidth = 1280;   // pixels of the area the game draws into
  int screenHeight = 720;
  float dpi = 0;            // 0 when the device reports none
  bool fullScreen = false;
  int nativeWidth = 1920;   // the display's own resolution
  int nativeHeight = 1080;
  std::string systemLanguage = "en";  // ISO 639-1 code from the locale
  std::int64_t systemMemoryMegabytes = 4096;

  // Requested by the game.
  int targetFrameRate = -1;     // -1: the platform's default (vsync on the desktop)
  bool neverSleep = false;      // keep the screen awake
  bool cursorVisible = true;    // show the mouse cursor over the game
  int requestedFullScreenWidth = 0;   // 0: none; else a full-screen resolution to switch to
  int requestedFullScreenHeight = 0;
  int masterTextureLimit = 0;   // 0: full resolution; n: textures made at 1/2^n of their size
};

}  // namespace engine
