#pragma once
#include "engine/host/common/ScreenLayout.h"
#include "engine/host/webcore/CanvasSize.h"

namespace engine {
namespace render {
class Framebuffer;
}
class Trace;

// The page's canvas ("#canvas"): its backing size follows its size on the page and the
// device's pixel ratio within a pixel budget (CanvasSize), checked every frame because zoom,
// a rotation or another monitor change it without a reliable event. The picture is put on it
// through a 2D context from a view on the module's memory, made again whenever that memory
// has grown (a grown memory is a new buffer, and an old view reads nothing).
class WebCanvas {
 public:
  explicit WebCanvas(Trace& trace) : trace_(trace) {}

  // Measures the page and returns the backing size the game should draw for; a new size
  // shows in the trace.
  CanvasSize fit();
  // Maps pointer positions in CSS pixels onto the screen the game sees.
  const ScreenLayout& layout() const { return layout_; }
  double pixelRatio() const { return pixelRatio_; }
  int screenWidth() const;
  int screenHeight() const;
  bool fullScreen() const;

  void present(const render::Framebuffer& frame);
  // Takes the loading indicator away and records when the first picture was shown.
  void firstFramePresented();
  void showEnded();
  void showFailure(const char* text);

 private:
  Trace& trace_;
  ScreenLayout layout_;
  CanvasSize size_;
  double pixelRatio_ = 1;
};

}  // namespace engine
