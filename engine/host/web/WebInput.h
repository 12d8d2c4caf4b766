#pragma once
#include <emscripten/html5.h>

namespace engine {

class WebCanvas;
class World;

// The page's keyboard, mouse and touch as the world's input device, and the window's focus
// as the application's. Keys are read on the window (a canvas without tabindex never has
// focus) by their place (`code`); the game's keys have their default prevented so that Space
// and the arrows do not scroll and Tab does not leave the page, while the rest (reload,
// developer tools, shortcuts) go through. The first finger down is the primary pointer until
// it lifts; touch handlers prevent the default, which also keeps the browser from sending
// the same tap again as mouse events. Positions come in CSS pixels and are scaled to the
// canvas's backing pixels.
class WebInput {
 public:
  WebInput(World& world, const WebCanvas& canvas);
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;
  ~WebInput();

  // Keys and buttons let go while the page had no focus never come back as releases.
  void releaseAll();

 private:
  static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self);
  static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
  static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL onFocus(int type, const EmscriptenFocusEvent* event, void* self);

  void pointerAt(long cssX, long cssY);

  World& world_;
  const WebCanvas& canvas_;
  bool fingerDown_ = false;
  long primaryFinger_ = 0;
};

}  // namespace engine
