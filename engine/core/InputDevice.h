#pragma once
#include <array>

#include "engine/core/KeyCode.h"
#include "engine/core/Math.h"

namespace engine {

// What the host's input devices report now: keys held, the primary pointer button (a touch
// counts as the primary pointer), and the pointer's position in screen pixels (origin at the
// bottom left, y up, as screen-space widgets expect). The host writes; components read.
class InputDevice {
 public:
  bool key(KeyCode code) const { return index(code) >= 0 && keys_[index(code)]; }
  void setKey(KeyCode code, bool down) {
    if (index(code) < 0 || keys_[index(code)] == down) return;
    keys_[index(code)] = down;
    heldKeys_ += down ? 1 : -1;
  }
  // Whether the key went down (or up) since the previous frame's snapshot.
  bool keyDown(KeyCode code) const { return key(code) && !(index(code) >= 0 && prevKeys_[index(code)]); }
  bool keyUp(KeyCode code) const { return !key(code) && index(code) >= 0 && prevKeys_[index(code)]; }

  // Whether any key is held.
  // Asked every frame (idle detection), so it reads a count kept as keys change instead of
  // scanning every key.
  bool anyKey() const { return heldKeys_ > 0; }

  bool pointerButton() const { return pointer_; }
  void setPointerButton(bool down) { pointer_ = down; }
  bool pointerDown() const { return pointer_ && !prevPointer_; }
  Vec2 pointerPosition() const { return pointerPos_; }
  // Fingers on a touch screen now (the first of them is also the primary pointer).
  int touchCount() const { return touches_; }
  void setTouchCount(int fingers) { touches_ = fingers < 0 ? 0 : fingers; }
  void setPointerPosition(Vec2 p) { pointerPos_ = p; }

  // Called by the world at the end of each frame, so the next frame's edges are relative to it.
  void endFrame() {
    prevKeys_ = keys_;
    prevPointer_ = pointer_;
  }
  void releaseAll() {
    keys_.fill(false);
    heldKeys_ = 0;
    pointer_ = false;
    touches_ = 0;
  }

 private:
  static int index(KeyCode code) {
    int i = static_cast<int>(code);
    return i > 0 && i < static_cast<int>(KeyCode::Max) ? i : -1;
  }
  std::array<bool, static_cast<int>(KeyCode::Max)> keys_{};
  std::array<bool, static_cast<int>(KeyCode::Max)> prevKeys_{};
  int heldKeys_ = 0;  // how many of keys_ are true
  bool pointer_ = false;
  bool prevPointer_ = false;
  int touches_ = 0;
  Vec2 pointerPos_;
};

}  // namespace engine
