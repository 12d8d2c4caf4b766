/*
 * Turns browser events into calls on the world's input device and its focus state. The constructor
 * registers static callbacks with `this` as their user data, and each callback casts it back to
 * reach the object. Mouse and touch both go through pointerAt() and the same pointer button, so
 * the game sees one pointer whichever is used. A callback's return value tells the browser whether
 * to suppress its default action.
 */
#include "engine/host/web/WebInput.h"

#include "engine/core/World.h"
#include "engine/host/web/WebCanvas.h"
#include "engine/host/webcore/DomKeyMap.h"

namespace engine {
namespace {

constexpr const char* kCanvas = "#canvas";
const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

// Keys whose browser default would get in the game's way.
bool defaultPrevented(KeyCode code) {
  switch (code) {
    case KeyCode::Space:
    case KeyCode::UpArrow:
    case KeyCode::DownArrow:
    case KeyCode::LeftArrow:
    case KeyCode::RightArrow:
    case KeyCode::Tab:
    case KeyCode::Backspace:
    case KeyCode::Return:
    case KeyCode::Escape: return true;
    default: return false;
  }
}

}  // namespace

WebInput::WebInput(World& world, const WebCanvas& canvas) : world_(world), canvas_(canvas) {
  emscripten_set_keydown_callback(kWindow, this, EM_TRUE, &WebInput::onKey);
  emscripten_set_keyup_callback(kWindow, this, EM_TRUE, &WebInput::onKey);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, &WebInput::onMouse);
  emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, &WebInput::onMouse);
  // A button let go outside the canvas still ends the press.
  emscripten_set_mouseup_callback(kWindow, this, EM_TRUE, &WebInput::onMouse);
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, &WebInput::onTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, &WebInput::onTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, &WebInput::onTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, &WebInput::onTouch);
  emscripten_set_blur_callback(kWindow, this, EM_TRUE, &WebInput::onFocus);
  emscripten_set_focus_callback(kWindow, this, EM_TRUE, &WebInput::onFocus);
}

WebInput::~WebInput() {
  // The callbacks hold a raw `this`, so none may stay registered past this point. The call drops
  // every handler registered through html5.h in the program, not just the ones set above.
  emscripten_html5_remove_all_event_listeners();
}

void WebInput::releaseAll() {
  world_.input().releaseAll();
  // A finger still on the screen is ignored from here on: its moves and its lift do nothing, and
  // the next touchstart picks a new primary finger.
  fingerDown_ = false;
}

void WebInput::pointerAt(long cssX, long cssY) {
  world_.input().setPointerPosition(
      canvas_.layout().pointerFromWindow(static_cast<float>(cssX), static_cast<float>(cssY)));
}

EM_BOOL WebInput::onKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
  auto& input = *static_cast<WebInput*>(self);
  const std::optional<KeyCode> code = keyCodeFromDom(event->code, event->key);
  if (!code) return EM_FALSE;
  const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  // Recorded before the modifier check, so a key let go while Ctrl is held is still released in
  // the game.
  input.world_.input().setKey(*code, down);
  // With Ctrl or the command key held it is the browser's shortcut, not the game's key.
  if (event->ctrlKey || event->metaKey) return EM_FALSE;
  return defaultPrevented(*code) ? EM_TRUE : EM_FALSE;
}

EM_BOOL WebInput::onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
  auto& input = *static_cast<WebInput*>(self);
  // The canvas fills the window from its top left corner, so window and canvas positions agree.
  input.pointerAt(event->targetX, event->targetY);
  // Other buttons move the pointer but never press it.
  if (event->button != 0) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) input.world_.input().setPointerButton(true);
  if (type == EMSCRIPTEN_EVENT_MOUSEUP) input.world_.input().setPointerButton(false);
  return EM_FALSE;
}

EM_BOOL WebInput::onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
  auto& input = *static_cast<WebInput*>(self);
  InputDevice& device = input.world_.input();
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The list also carries fingers that did not cause this event.
    if (!touch.isChanged) continue;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      // Further fingers are ignored while one is primary, and none of them takes over when it
      // lifts.
      if (input.fingerDown_) continue;
      input.fingerDown_ = true;
      input.primaryFinger_ = touch.identifier;
      input.pointerAt(touch.targetX, touch.targetY);
      device.setPointerButton(true);
    } else if (input.fingerDown_ && touch.identifier == input.primaryFinger_) {
      // The position is set before the button changes, so a release happens where the finger left
      // the screen.
      input.pointerAt(touch.targetX, touch.targetY);
      // The lifted finger is only among the changed touches; a cancel is a release too.
      if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        device.setPointerButton(false);
        input.fingerDown_ = false;
      }
    }
  }
  return EM_TRUE;
}

EM_BOOL WebInput::onFocus(int type, const EmscriptenFocusEvent* /*event*/, void* self) {
  auto& input = *static_cast<WebInput*>(self);
  const bool focused = type == EMSCRIPTEN_EVENT_FOCUS;
  // Keys and button are let go before the world hears that focus is lost.
  if (!focused) input.releaseAll();
  input.world_.applicationFocus(focused);
  return EM_FALSE;
}

}  // namespace engine
