#pragma once
#include <SDL_events.h>

#include "engine/host/common/ScreenLayout.h"

namespace engine {

class World;

// Turns SDL's events into the world's input device and application events: keys, the mouse
// and touch as the primary pointer, focus, minimize (pause) and restore. What is the host's
// own business comes back as an action.
class DesktopInput {
 public:
  enum class Action { None, Quit, ToggleFullScreen };

  explicit DesktopInput(World& world) : world_(world) {}

  // `layout` maps pointer positions onto the screen the game sees.
  Action handle(const SDL_Event& event, const ScreenLayout& layout);

 private:
  Action key(const SDL_KeyboardEvent& event);
  void mouseButton(const SDL_MouseButtonEvent& event, const ScreenLayout& layout);
  void finger(const SDL_TouchFingerEvent& event, const ScreenLayout& layout);
  Action window(const SDL_WindowEvent& event);

  World& world_;
  bool enterSwallowed_ = false;  // the Enter of Alt+Enter is down and kept from the game
  bool minimized_ = false;
  bool fingerDown_ = false;
  SDL_FingerID primaryFinger_ = 0;
};

}  // namespace engine
