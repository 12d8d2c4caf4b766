#include "engine/host/desktop/DesktopInput.h"

#include <SDL_mouse.h>
#include <SDL_touch.h>

#include "engine/core/World.h"
#include "engine/host/desktop/SdlKeyMap.h"

namespace engine {
namespace {

bool isEnter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

}  // namespace

DesktopInput::Action DesktopInput::handle(const SDL_Event& event, const ScreenLayout& layout) {
  InputDevice& input = world_.input();
  switch (event.type) {
    case SDL_QUIT: return Action::Quit;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return key(event.key);
    case SDL_MOUSEMOTION:
      // Touches also arrive as mouse events; they are taken from the finger events instead.
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input.setPointerPosition(layout.pointerFromWindow(static_cast<float>(event.motion.x),
                                                          static_cast<float>(event.motion.y)));
      return Action::None;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: mouseButton(event.button, layout); return Action::None;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: finger(event.tfinger, layout); return Action::None;
    case SDL_WINDOWEVENT: return window(event.window);
    default: return Action::None;
  }
}

DesktopInput::Action DesktopInput::key(const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  const SDL_Keycode sym = event.keysym.sym;
  if (isEnter(sym)) {
    if (down && !event.repeat && (event.keysym.mod & KMOD_ALT) != 0) {
      enterSwallowed_ = true;
      return Action::ToggleFullScreen;
    }
    // Its repeats and its release stay with the host too.
    if (enterSwallowed_) {
      enterSwallowed_ = down;
      return Action::None;
    }
  }
  std::optional<KeyCode> code = keyCodeFromSdl(sym);
  if (code) {
    // Both shift keys are one engine key: it stays down while either is, which the event's
    // modifier state (taken after this key) tells.
    bool held = down;
    if (*code == KeyCode::LeftShift) held = (event.keysym.mod & KMOD_SHIFT) != 0;
    if (*code == KeyCode::LeftAlt) held = (event.keysym.mod & KMOD_ALT) != 0;
    world_.input().setKey(*code, held);
  }
  return sym == SDLK_F11 && down && !event.repeat ? Action::ToggleFullScreen : Action::None;
}

void DesktopInput::mouseButton(const SDL_MouseButtonEvent& event, const ScreenLayout& layout) {
  if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
  InputDevice& input = world_.input();
  input.setPointerPosition(layout.pointerFromWindow(static_cast<float>(event.x), static_cast<float>(event.y)));
  input.setPointerButton(event.state == SDL_PRESSED);
}

void DesktopInput::finger(const SDL_TouchFingerEvent& event, const ScreenLayout& layout) {
  // Every finger counts towards the touch count (the debug menu's gesture); the first finger
  // down is the primary pointer until it lifts, the others move nothing.
  if (event.type == SDL_FINGERDOWN) world_.input().setTouchCount(world_.input().touchCount() + 1);
  if (event.type == SDL_FINGERUP) world_.input().setTouchCount(world_.input().touchCount() - 1);
  if (event.type == SDL_FINGERDOWN) {
    if (fingerDown_) return;
    fingerDown_ = true;
    primaryFinger_ = event.fingerId;
  } else if (!fingerDown_ || event.fingerId != primaryFinger_) {
    return;
  }
  InputDevice& input = world_.input();
  input.setPointerPosition(layout.pointerFromTouch(event.x, event.y));
  if (event.type == SDL_FINGERDOWN) input.setPointerButton(true);
  if (event.type == SDL_FINGERUP) {
    input.setPointerButton(false);
    fingerDown_ = false;
  }
}

DesktopInput::Action DesktopInput::window(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: return Action::Quit;
    case SDL_WINDOWEVENT_FOCUS_GAINED: world_.applicationFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Keys and buttons let go elsewhere never come back as releases.
      world_.input().releaseAll();
      fingerDown_ = false;
      enterSwallowed_ = false;
      world_.applicationFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!minimized_) world_.applicationPause(true);
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (minimized_) world_.applicationPause(false);
      minimized_ = false;
      break;
    default: break;
  }
  return Action::None;
}

}  // namespace engine
