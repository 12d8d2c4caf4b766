#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/PointerRaycaster.h"

// The interface's input: one current selection, keyboard navigation and submit, pointer hover,
// press, click and drag. Put it on a node of the scene that stays open; while enabled it is the
// world's EventSystem service and its PointerRaycaster.
//
// It runs at frame order -9000, once per frame: after the game clears its per-frame click
// flags (-9999) and before the components that read them (0 and later), so a click delivered
// here is seen by its readers in the same frame, exactly once. Each run lays the canvases out,
// then reads world().input():
//  - pointer: the topmost element under the pointer (and the first selectable at or above it)
//    is hovered; pressing selects that selectable; releasing on the selectable that was pressed
//    clicks it, releasing elsewhere does not; moving dragThreshold pixels while pressed over a
//    scroll view drags it instead and cancels the click;
//  - arrow keys move the selection to the neighbour in that direction (held keys repeat after
//    repeatDelay, every repeatRate seconds); Enter submits the selection (clicks a button,
//    flips a toggle). Space is the game's own button and is left alone.
namespace engine::ui {

class ScrollRect;
class Selectable;

class EventSystem final : public Component, public PointerRaycaster {
  CP_COMPONENT(EventSystem)
 public:
  static constexpr int kFrameOrder = -9000;
  static constexpr KeyCode kSubmitKey = KeyCode::Return;

  float dragThreshold = 10;  // pixels
  float repeatDelay = 0.5f;  // seconds, unscaled
  float repeatRate = 0.1f;

  Node* currentSelected() const { return selected_.get(); }
  void setSelected(Node* node) { selected_ = node; }
  // The selectable under the pointer, or null.
  Selectable* hovered() const;

  void raycastAll(Vec2 screenPosition, std::vector<Node*>& results) override;

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void processPointer();
  void processKeys();
  void navigate(Vec2 direction);
  void submit();
  void setHovered(Selectable* selectable);
  void releasePress();

  Ref<Node> selected_;
  Ref<Selectable> hovered_;
  Ref<Selectable> pressed_;
  Ref<ScrollRect> dragTarget_;
  bool dragging_ = false;
  bool pointerWasDown_ = false;
  Vec2 pressPosition_;
  KeyCode repeatKey_ = KeyCode::None;
  float nextRepeat_ = 0;
  std::vector<Node*> hits_;
};

}  // namespace engine::ui
