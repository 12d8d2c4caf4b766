#pragma once
#include "engine/core/Component.h"
#include "engine/core/KeyCode.h"
#include "engine/core/RuntimePlatform.h"
#include "game/play/InputMode.h"

// Samples the game's one button once a frame, before any play code reads it, and answers
// pressed / down / up for everyone. The ordinary queries ignore a press that begins over the
// user interface on a pointer device; the IgnoreUI queries do not look at the interface.
class InputManager : public engine::Component {
  CP_COMPONENT(InputManager)

  static constexpr int kFrameOrder = -9999;
  // The last one created; cleared when it is destroyed.
  static InputManager* instance;

  InputManager();

  engine::KeyCode key = engine::KeyCode::Space;  // the button in keyboard mode
  bool isPressed = false;
  bool prevIsPressed = false;
  bool isPressedWithUICheck = false;
  bool prevIsPressedWithUICheck = false;

  InputMode currentMode() const { return currentMode_; }
  // Pointer on the phone platforms, keyboard everywhere else.
  static InputMode modeFor(engine::RuntimePlatform platform);

  // All false while there is no manager.
  static bool GetInputPressed();
  static bool GetInputDown();
  static bool GetInputUp();
  static bool GetInputPressedIgnoreUI();
  static bool GetInputDownIgnoreUI();
  static bool GetInputUpIgnoreUI();

  void update() override;
  void onDestroy() override;

 private:
  InputMode currentMode_ = InputMode::Pointer;
};
