/*
 * Opens real windows on a virtual display and checks that a drawn frame arrives with its colours
 * and fills the window, and that full screen can be entered and left. Sizes are compared with what
 * the window or the display reports, not with fixed numbers, and size changes are waited for
 * because the window system applies them in its own time.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/host/desktop/DesktopWindow.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/PixelFormat.h"
#include "VirtualDisplayTest.h"

namespace {

using engine::render::Framebuffer;
using engine::render::pixel::pack;

using DesktopWindowTest = desktop_test::VirtualDisplayTest;

TEST_F(DesktopWindowTest, PresentsTheFrameInItsOwnColoursScaledToFillTheWindow) {
  if (runsInChild()) return;
  engine::DesktopWindow window;
  std::string error;
  ASSERT_TRUE(window.open(error)) << error;
  // SDL numbers windows from 1, so this finds the window only while it is the first one made in
  // the process.
  EXPECT_STREQ(SDL_GetWindowTitle(SDL_GetWindowFromID(1)), "Crunch Pup");

  const engine::ScreenLayout layout = window.layout();
  ASSERT_GT(layout.screenWidth(), 8);
  // A frame of half the window's size, as a capped frame is: the left half blue, the right
  // half orange, so a swapped channel or a frame left unscaled shows.
  Framebuffer frame(layout.screenWidth() / 2, layout.screenHeight() / 2);
  // Both colours are opaque, so their premultiplied values equal the packed ones compared below.
  const std::uint32_t blue = pack(0x20, 0x60, 0xE0, 0xFF), orange = pack(0xF0, 0x90, 0x10, 0xFF);
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) frame.row(y)[x] = x < frame.width() / 2 ? blue : orange;
  window.draw(frame);

  Framebuffer shown;
  ASSERT_TRUE(window.readPixels(shown));
  ASSERT_EQ(shown.width(), layout.screenWidth());
  ASSERT_EQ(shown.height(), layout.screenHeight());
  const int w = shown.width(), h = shown.height();
  // Top, middle and bottom rows are sampled an eighth of the width in from each side, well away
  // from the seam in the middle, where scaling may blend the two colours.
  for (int y : {0, h / 2, h - 1}) {
    EXPECT_EQ(shown.premultipliedPixel(w / 8, y), blue) << "left, row " << y;
    EXPECT_EQ(shown.premultipliedPixel(w - 1 - w / 8, y), orange) << "right, row " << y;
  }
  window.show();
}

// Lets the window system catch up: events pumped until `done` holds, for a second at most.
template <class Done>
bool settle(Done done) {
  for (int i = 0; i < 100 && !done(); ++i) {
    // The events themselves are dropped; polling is what lets SDL take in the new size.
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    SDL_Delay(10);
  }
  return done();
}

TEST_F(DesktopWindowTest, FullScreenCoversTheDisplayAndLeavingItRestoresTheWindowedSize) {
  if (runsInChild()) return;
  engine::DesktopWindow window;
  std::string error;
  ASSERT_TRUE(window.open(error)) << error;
  SDL_DisplayMode display{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(window.displayIndex(), &display), 0) << SDL_GetError();
  const engine::ScreenLayout windowed = window.layout();
  // Were the window already as wide as the display, the width could not tell the two states apart.
  ASSERT_LT(windowed.screenWidth(), display.w);

  window.toggleFullScreen();
  EXPECT_TRUE(window.fullScreen());
  EXPECT_TRUE(settle([&] { return window.layout().screenWidth() == display.w; }));
  EXPECT_EQ(window.layout().screenHeight(), display.h);

  window.toggleFullScreen();
  EXPECT_FALSE(window.fullScreen());
  EXPECT_TRUE(settle([&] { return window.layout().screenWidth() == windowed.screenWidth(); }));
  EXPECT_EQ(window.layout().screenHeight(), windowed.screenHeight());
}

}  // namespace
