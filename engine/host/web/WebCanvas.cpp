/*
 * Links the game's picture to the page's canvas. fit() measures the page, resizes the backing
 * store when needed and refreshes the layout and pixel ratio that the accessors return; present()
 * then hands over a finished frame by address. The first-frame, ended and failure hooks are
 * skipped when the page does not define them.
 */
#include "engine/host/web/WebCanvas.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/core/Trace.h"
#include "engine/render/Framebuffer.h"

namespace engine {
namespace {

constexpr const char* kCanvas = "#canvas";

// clang-format off
EM_JS(void, crunchpupPresent, (const unsigned char* pixels, int width, int height), {
  Module.crunchpupPresent(pixels, width, height);
});
// Screen sizes come in CSS pixels: 1280 at a ratio of 1.5 gives 1920 device pixels. A missing
// ratio counts as 1.
EM_JS(int, crunchpupScreenWidth, (), { return Math.round(screen.width * (window.devicePixelRatio || 1)); });
EM_JS(int, crunchpupScreenHeight, (), { return Math.round(screen.height * (window.devicePixelRatio || 1)); });
EM_JS(int, crunchpupFullScreen, (), { return document.fullscreenElement ? 1 : 0; });
EM_JS(void, crunchpupFirstFrame, (), { if (Module.crunchpupFirstFrame) Module.crunchpupFirstFrame(); });
EM_JS(void, crunchpupEnded, (), { if (Module.crunchpupEnded) Module.crunchpupEnded(); });
EM_JS(void, crunchpupFailedText, (const char* text), {
  if (Module.crunchpupFailed) Module.crunchpupFailed(UTF8ToString(text));
});
// clang-format on

}  // namespace

CanvasSize WebCanvas::fit() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  pixelRatio_ = emscripten_get_device_pixel_ratio();
  const CanvasSize size = CanvasSize::forPage(cssWidth, cssHeight, pixelRatio_);
  // Setting a canvas's size clears it, even to the same value, so it is done only on a change.
  if (!(size == size_)) {
    size_ = size;
    emscripten_set_canvas_element_size(kCanvas, size.width, size.height);
    trace_.event("page")
        .nums("canvas", {static_cast<double>(size.width), static_cast<double>(size.height)})
        .nums("css", {cssWidth, cssHeight})
        .num("ratio", pixelRatio_);
  }
  // Rebuilt on each call, since the CSS size can change while the backing size stays the same.
  // Adding 0.5 rounds to the nearest pixel: 799.6 becomes 800.
  layout_ = ScreenLayout(static_cast<int>(cssWidth + 0.5), static_cast<int>(cssHeight + 0.5), size.width, size.height);
  return size;
}

int WebCanvas::screenWidth() const { return crunchpupScreenWidth(); }
int WebCanvas::screenHeight() const { return crunchpupScreenHeight(); }
bool WebCanvas::fullScreen() const { return crunchpupFullScreen() != 0; }

void WebCanvas::present(const render::Framebuffer& frame) {
  // A frame without area has no pixels to show, so the canvas keeps its last picture.
  if (frame.width() <= 0 || frame.height() <= 0) return;
  crunchpupPresent(reinterpret_cast<const unsigned char*>(frame.pixels().data()), frame.width(), frame.height());
}

void WebCanvas::firstFramePresented() { crunchpupFirstFrame(); }
void WebCanvas::showEnded() { crunchpupEnded(); }
void WebCanvas::showFailure(const char* text) { crunchpupFailedText(text); }

}  // namespace engine
