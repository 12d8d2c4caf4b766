/*
 * Feeds hand-made SDL events to DesktopInput and checks both of its results: the Action returned
 * to the host, and the key, pointer, touch and application state that reaches the world. No window
 * is opened; a fixed layout stands in for its size. Events are sent one after another and state
 * builds up between them, so the order of the sends within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/host/desktop/DesktopInput.h"

using engine::DesktopInput;
using engine::KeyCode;

namespace {

// Writes down the application events it is told about.
class EventLog : public engine::Component {
  // Writes into a vector owned by the test, so pause and focus changes end up in one list and
  // their order relative to each other can be compared.
  CP_COMPONENT(EventLog)
  explicit EventLog(std::vector<std::string>& log) : log_(log) {}
  void onApplicationFocus(bool focused) override { log_.push_back(focused ? "focus" : "blur"); }
  void onApplicationPause(bool paused) override { log_.push_back(paused ? "pause" : "resume"); }

 private:
  std::vector<std::string>& log_;
};

// The modifier state is not worked out from earlier events: the caller passes what SDL would
// report along with this key, including modifiers still held by other keys.
SDL_Event keyEvent(SDL_Keycode key, bool down, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  return e;
}

// Passing SDL_TOUCH_MOUSEID as `which` makes the event one that SDL derived from a touch, not from
// a real mouse.
SDL_Event mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y downwards, unlike the whole
// window points of a mouse event.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

// The window is 100 by 50 points and the screen 100 by 50 pixels, so positions in the tests differ
// from the events' only by the flipped y axis and the half-pixel offset of the mouse. input is
// built from world and so is declared after it.
class DesktopInputTest : public ::testing::Test {
 protected:
  DesktopInput::Action send(const SDL_Event& e) { return input.handle(e, layout); }
  bool key(KeyCode code) { return world.input().key(code); }

  engine::World world;
  DesktopInput input{world};
  engine::ScreenLayout layout{100, 50, 100, 50};
};

TEST_F(DesktopInputTest, AltEnterTogglesFullScreenAndItsEnterNeverReachesTheGame) {
  EXPECT_EQ(send(keyEvent(SDLK_LALT, true, KMOD_LALT)), DesktopInput::Action::None);
  EXPECT_EQ(send(keyEvent(SDLK_RETURN, true, KMOD_LALT)), DesktopInput::Action::ToggleFullScreen);
  EXPECT_EQ(send(keyEvent(SDLK_RETURN, true, KMOD_LALT, true)), DesktopInput::Action::None);  // its repeat
  EXPECT_FALSE(key(KeyCode::Return));
  // Only the Enter is held back; the Alt pressed before it reached the game as usual.
  EXPECT_TRUE(key(KeyCode::LeftAlt));
  // Alt let go first: the Enter's release is still the host's.
  send(keyEvent(SDLK_LALT, false));
  send(keyEvent(SDLK_RETURN, false));
  EXPECT_FALSE(key(KeyCode::Return));
  world.input().endFrame();
  EXPECT_FALSE(world.input().keyUp(KeyCode::Return));

  // A plain Enter is the game's, down and up.
  EXPECT_EQ(send(keyEvent(SDLK_RETURN, true)), DesktopInput::Action::None);
  EXPECT_TRUE(key(KeyCode::Return));
  send(keyEvent(SDLK_RETURN, false));
  EXPECT_FALSE(key(KeyCode::Return));
}

TEST_F(DesktopInputTest, F11TogglesOncePerPress) {
  EXPECT_EQ(send(keyEvent(SDLK_F11, true)), DesktopInput::Action::ToggleFullScreen);
  // The system repeats a held key; if repeats counted, holding F11 would flip the window back and
  // forth.
  EXPECT_EQ(send(keyEvent(SDLK_F11, true, KMOD_NONE, true)), DesktopInput::Action::None);
  EXPECT_EQ(send(keyEvent(SDLK_F11, false)), DesktopInput::Action::None);
}

TEST_F(DesktopInputTest, ShiftStaysDownWhileEitherShiftKeyIs) {
  send(keyEvent(SDLK_LSHIFT, true, KMOD_LSHIFT));
  send(keyEvent(SDLK_RSHIFT, true, KMOD_LSHIFT | KMOD_RSHIFT));
  // Both Shift keys share the code LeftShift, so this release must not clear it: the event's
  // modifiers still name the left key as held.
  send(keyEvent(SDLK_RSHIFT, false, KMOD_LSHIFT));
  EXPECT_TRUE(key(KeyCode::LeftShift));
  send(keyEvent(SDLK_LSHIFT, false, KMOD_NONE));
  EXPECT_FALSE(key(KeyCode::LeftShift));
}

TEST_F(DesktopInputTest, LeftMouseButtonIsThePrimaryPointerAndTouchMouseEchoesAreIgnored) {
  send(mouseButton(true, 10, 0));
  EXPECT_TRUE(world.input().pointerButton());
  // Window y runs down and screen y up, and a point stands for its pixel's centre: x = 10 + 0.5, y
  // = 50 - 0 - 0.5 = 49.5.
  EXPECT_EQ(world.input().pointerPosition(), (engine::Vec2{10.5f, 49.5f}));
  // The release of another button must not let go of a pointer held by the left one.
  send(mouseButton(false, 10, 0, SDL_BUTTON_RIGHT));
  EXPECT_TRUE(world.input().pointerButton());
  send(mouseButton(false, 10, 0));
  EXPECT_FALSE(world.input().pointerButton());

  // SDL repeats a touch as mouse events; the touch has been taken already.
  send(mouseButton(true, 99, 49, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  EXPECT_FALSE(world.input().pointerButton());
  EXPECT_EQ(world.input().pointerPosition(), (engine::Vec2{10.5f, 49.5f}));
}

TEST_F(DesktopInputTest, FirstFingerDownIsThePrimaryPointerUntilItLifts) {
  send(fingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.0f));
  EXPECT_TRUE(world.input().pointerButton());
  // A touch is scaled with no half-pixel offset: x = 0.5 * 100 = 50, y = (1 - 0) * 50 = 50.
  EXPECT_EQ(world.input().pointerPosition(), (engine::Vec2{50, 50}));
  // A second finger neither moves nor releases the pointer.
  send(fingerEvent(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
  EXPECT_EQ(world.input().touchCount(), 2) << "every finger is counted";
  // Had this finger moved the pointer, it would now be at (20, 40).
  send(fingerEvent(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
  send(fingerEvent(SDL_FINGERUP, 8, 0.2f, 0.2f));
  EXPECT_EQ(world.input().touchCount(), 1);
  EXPECT_TRUE(world.input().pointerButton());
  EXPECT_EQ(world.input().pointerPosition(), (engine::Vec2{50, 50}));
  send(fingerEvent(SDL_FINGERMOTION, 7, 1.0f, 1.0f));
  EXPECT_EQ(world.input().pointerPosition(), (engine::Vec2{100, 0}));
  send(fingerEvent(SDL_FINGERUP, 7, 1.0f, 1.0f));
  EXPECT_FALSE(world.input().pointerButton());
  EXPECT_EQ(world.input().touchCount(), 0);
  // With the first one gone, the next finger down takes over.
  send(fingerEvent(SDL_FINGERDOWN, 8, 0.0f, 1.0f));
  EXPECT_TRUE(world.input().pointerButton());
  EXPECT_EQ(world.input().pointerPosition(), (engine::Vec2{0, 0}));
}

TEST_F(DesktopInputTest, WindowEventsBecomeApplicationEventsAndClosingQuits) {
  std::vector<std::string> log;
  auto& scene = world.scenes().createScene("Test");
  world.createNode("log", nullptr, &scene).addComponent<EventLog>(log);

  send(keyEvent(SDLK_SPACE, true));
  send(mouseButton(true, 1, 1));
  EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), DesktopInput::Action::None);
  // What was held when focus went is let go: its release goes to another window.
  EXPECT_FALSE(key(KeyCode::Space));
  EXPECT_FALSE(world.input().pointerButton());
  send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  // A second minimize in a row must not pause again, just as the second restore must not resume
  // again: the six window events leave four entries in the log.
  send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  send(windowEvent(SDL_WINDOWEVENT_RESTORED));
  send(windowEvent(SDL_WINDOWEVENT_RESTORED));  // a restore of a window that was not minimized
  send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

  // Closing the window and SDL's own quit event are separate events, and either one has to end the
  // program.
  EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_CLOSE)), DesktopInput::Action::Quit);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(send(quit), DesktopInput::Action::Quit);
}

}  // namespace
