#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRegistry.h"

// A scroll view: moves `content` (a child of the viewport) inside `viewport` (its own rectangle
// when empty) by dragging with the pointer, and by its velocity afterwards: with inertia the
// velocity decays by decelerationRate per second; Elastic lets the content overshoot its edges
// and springs it back within about `elasticity` seconds, Clamped stops it at them. Positions
// and velocities are in content units (the viewport's space); time is unscaled. Put a RectMask
// on the viewport to clip the content.
namespace engine::ui {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Component {
  CP_COMPONENT(ScrollRect)
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;

  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = {}; }

  // 0 at the left / bottom end of the content, 1 at the right / top end.
  Vec2 normalizedPosition();
  void setNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float value) { setNormalized(0, value); }
  void setVerticalNormalizedPosition(float value) { setNormalized(1, value); }

  // Called by the event system while the pointer drags over the view (screen pixels).
  void beginDrag(Vec2 screenPosition);
  void drag(Vec2 screenPosition);
  void endDrag() { dragging_ = false; }
  bool dragging() const { return dragging_; }

  void awake() override;
  void onDisable() override;
  void lateUpdate() override;

 private:
  struct Bounds {
    Vec2 min, max;
  };
  RectTransform* viewRect() const;
  // Lays the content out again and measures it and the view, in the view's space.
  bool measure(Bounds& view, Bounds& contentBounds);
  // How far the content must move (besides `delta`) to be back inside the view.
  Vec2 offsetFor(Vec2 delta, const Bounds& view, const Bounds& contentBounds) const;
  void moveContent(Vec2 anchoredPosition);
  void setNormalized(int axis, float value);

  Vec2 velocity_;
  Vec2 prevPosition_;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  bool dragging_ = false;
};

}  // namespace engine::ui
