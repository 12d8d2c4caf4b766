#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/host/common/AudioQueuePolicy.h"
#include "engine/host/common/ScreenLayout.h"
#include "engine/host/desktop/SdlKeyMap.h"
#include "engine/host/desktop/WindowSize.h"

using engine::KeyCode;

namespace {

TEST(SdlKeyMapTest, EveryKeyTheGameUsesHasItsEngineCode) {
  struct Case {
    SDL_Keycode sdl;
    std::optional<KeyCode> code;
  } cases[] = {
      {SDLK_a, KeyCode::A},
      {SDLK_z, KeyCode::Z},
      {SDLK_m, static_cast<KeyCode>('m')},
      {SDLK_0, KeyCode::Alpha0},
      {SDLK_9, KeyCode::Alpha9},
      {SDLK_SPACE, KeyCode::Space},
      {SDLK_RETURN, KeyCode::Return},
      {SDLK_KP_ENTER, KeyCode::Return},
      {SDLK_ESCAPE, KeyCode::Escape},
      {SDLK_TAB, KeyCode::Tab},
      {SDLK_BACKSPACE, KeyCode::Backspace},
      {SDLK_UP, KeyCode::UpArrow},
      {SDLK_DOWN, KeyCode::DownArrow},
      {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_RIGHT, KeyCode::RightArrow},
      {SDLK_F1, KeyCode::F1},
      {SDLK_F11, KeyCode::F11},
      {SDLK_F12, KeyCode::F12},
      {SDLK_LSHIFT, KeyCode::LeftShift},
      {SDLK_RSHIFT, KeyCode::LeftShift},
      {SDLK_LALT, KeyCode::LeftAlt},
      {SDLK_RALT, KeyCode::LeftAlt},
      // Keys the game has no code for, next to ranges that are mapped.
      {SDLK_F13, std::nullopt},
      {SDLK_KP_1, std::nullopt},
      {SDLK_LCTRL, std::nullopt},
      {SDLK_BACKQUOTE, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::keyCodeFromSdl(c.sdl), c.code) << SDL_GetKeyName(c.sdl);
}

TEST(ScreenLayoutTest, PointerLandsOnTheScreenPixelUnderItWithTheOriginBottomLeft) {
  struct Case {
    engine::ScreenLayout layout;
    float x, y;          // window points, or 0..1 for a touch
    bool touch;
    engine::Vec2 screen;  // screen pixels, y up
  } cases[] = {
      {{1280, 720, 1280, 720}, 0, 0, false, {0.5f, 719.5f}},
      {{1280, 720, 1280, 720}, 1279, 719, false, {1279.5f, 0.5f}},
      {{1280, 720, 1280, 720}, 640, 360, false, {640.5f, 359.5f}},
      // Twice as many pixels as points: a point covers two pixels each way.
      {{640, 360, 1280, 720}, 0, 0, false, {1.0f, 719.0f}},
      {{640, 360, 1280, 720}, 639, 359, false, {1279.0f, 1.0f}},
      {{1280, 720, 1280, 720}, 0, 0, true, {0, 720}},
      {{1280, 720, 1280, 720}, 0.5f, 0.25f, true, {640, 540}},
      {{640, 360, 1280, 720}, 1, 1, true, {1280, 0}},
  };
  for (const Case& c : cases) {
    const engine::Vec2 p = c.touch ? c.layout.pointerFromTouch(c.x, c.y) : c.layout.pointerFromWindow(c.x, c.y);
    EXPECT_FLOAT_EQ(p.x, c.screen.x) << c.x << "," << c.y << (c.touch ? " touch" : " mouse");
    EXPECT_FLOAT_EQ(p.y, c.screen.y) << c.x << "," << c.y << (c.touch ? " touch" : " mouse");
  }
}

TEST(WindowSizeTest, DefaultsTo720pAndShrinksAt16By9ToFitSmallerDisplays) {
  struct Case {
    engine::WindowSize usable, window;
  } cases[] = {
      {{1920, 1040}, {1280, 720}},
      {{2560, 1400}, {1280, 720}},
      {{1366, 740}, {1184, 666}},  // 720 tall would leave no room for the title bar
      {{800, 1200}, {720, 405}},   // portrait display: the width decides
      {{0, 0}, {1280, 720}},       // the display said nothing
  };
  for (const Case& c : cases) {
    const engine::WindowSize w = engine::initialWindowSize(c.usable);
    EXPECT_EQ(w, c.window) << c.usable.width << "x" << c.usable.height << " -> " << w.width << "x" << w.height;
  }
}

TEST(AudioQueuePolicyTest, TopsTheQueueUpToFiftyMillisecondsAndNeverPastIt) {
  const engine::AudioQueuePolicy policy;  // 48 kHz
  struct Case {
    int queued, topUp;
  } cases[] = {
      {0, 2400},     // empty (the first frame, or after a long stall): refill, no more
      {1600, 800},   // a 60 Hz frame played
      {2399, 1},
      {2400, 0},
      {9000, 0},     // already past the target: nothing until it drains
  };
  for (const Case& c : cases) EXPECT_EQ(policy.topUpFrames(c.queued), c.topUp) << c.queued;

  // Whatever the device plays between frames, the queue after a top-up is the target.
  int queued = 0;
  for (int played : {0, 800, 1600, 2400, 100, 3000}) {
    queued = std::max(0, queued - played);
    queued += policy.topUpFrames(queued);
    EXPECT_EQ(queued, policy.targetFrames()) << played;
  }
}

}  // namespace
