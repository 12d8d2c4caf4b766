/*
 * Turns a clip and a time into a pose for the parts, then draws the parts of one look in that
 * pose. setPuppet sizes the buffers to the puppet's part count, so it comes before posing or
 * drawing; pose or restPose then fills pose_, which draw reads. draw first works out transforms
 * and visibility down the hierarchy, then paints in the look's z order.
 */
#include "engine/scene/PuppetInstance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Paint.h"

namespace engine {
namespace {

render::Color multiply(render::Color c, render::Color tint) {
  return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

void drawShape(render::DrawList& list, const PuppetShape& shape, const render::Paint& paint) {
  switch (shape.kind) {
    case PuppetShape::Kind::Path: list.fillPath(shape.path, paint); break;
    case PuppetShape::Kind::Ellipse: list.fillEllipse(shape.centre, shape.radiusX, shape.radiusY, paint); break;
    case PuppetShape::Kind::RoundedRect: list.fillRoundedRect(shape.rect, shape.cornerRadius, paint); break;
    case PuppetShape::Kind::Stroke: list.strokePolyline(shape.points, shape.width, paint, shape.closed); break;
  }
}

}  // namespace

// A null puppet leaves the buffers empty, and pose and draw then do nothing. Setting a puppet also
// returns the pose to rest and invalidates spans taken earlier from currentPose.
void PuppetInstance::setPuppet(std::shared_ptr<const Puppet> puppet) {
  puppet_ = std::move(puppet);
  const std::size_t parts = puppet_ ? puppet_->parts().size() : 0;
  pose_.assign(parts, PartPose{});
  transforms_.assign(parts, render::Transform2D{});
  shown_.assign(parts, 0);
}

// When looping, 2.25 shows 0.25, -0.25 shows 0.75 and exactly 1 shows 0; when not, 1.3 is held at
// 1.
float PuppetInstance::displayTime(float normalizedTime, bool loops) {
  if (!loops) return clamp01(normalizedTime);
  const float wrapped = normalizedTime - std::floor(normalizedTime);
  return wrapped < 1 ? wrapped : 0;  // rounding can land a tiny negative time on 1
}

void PuppetInstance::pose(int clip, float normalizedTime, bool stateLoops) {
  if (!puppet_) return;
  // `clip` is used unchecked, so it must be a valid index into the puppet's clips. A clip marked
  // Once stays held at its end even in a looping state.
  const Puppet::Looping looping = puppet_->clips()[std::size_t(clip)].looping;
  const bool loops = looping == Puppet::Looping::Loop || (looping == Puppet::Looping::FollowState && stateLoops);
  puppet_->sample(clip, displayTime(normalizedTime, loops), loops, pose_);
}

void PuppetInstance::restPose() { std::fill(pose_.begin(), pose_.end(), PartPose{}); }

void PuppetInstance::draw(render::DrawList& list, int lookIndex, render::Color tint) {
  if (!puppet_ || tint.a <= 0) return;
  const Puppet::Look& look = puppet_->looks()[std::size_t(lookIndex)];
  const auto parts = puppet_->parts();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Puppet::Part& part = parts[i];
    // With pivot (2, 0), a turn of 180 degrees and translate (0, 5), the point (3, 0) goes to (1,
    // 0), (-1, 0) and finally (1, 5).
    const PartPose& p = pose_[i];
    // About the pivot: move it to the origin, scale, turn, put it back displaced.
    const render::Transform2D local =
        render::Transform2D::translation(part.pivot.x + p.translate.x, part.pivot.y + p.translate.y) *
        render::Transform2D::rotation(p.rotate * kDegToRad) * render::Transform2D::scaling(p.scale.x, p.scale.y) *
        render::Transform2D::translation(-part.pivot.x, -part.pivot.y);
    const bool here = p.visible && look.parts[i].shape >= 0;
    // One forward pass is enough because a parent has a lower index than its children, so its
    // entries are already this frame's.
    if (part.parent < 0) {
      transforms_[i] = local;
      shown_[i] = here;
    } else {
      transforms_[i] = transforms_[std::size_t(part.parent)] * local;
      shown_[i] = here && shown_[std::size_t(part.parent)];
    }
  }
  for (int index : look.drawOrder) {
    const std::size_t i = std::size_t(index);
    if (!shown_[i]) continue;
    const Puppet::Appearance& shown = look.parts[i];
    // The pose tint colours this part alone; unlike the transform and visibility, it is not passed
    // on to children.
    const render::Color partTint = multiply(pose_[i].tint, tint);
    list.pushTransform(transforms_[i]);
    if (shown.fill.gradient) {
      const render::GradientStop stops[2] = {{0, multiply(shown.fill.from, partTint)},
                                             {1, multiply(shown.fill.to, partTint)}};
      drawShape(list, puppet_->shapes()[std::size_t(shown.shape)],
                render::Paint::linearGradient(shown.fill.start, shown.fill.end, stops));
    } else {
      drawShape(list, puppet_->shapes()[std::size_t(shown.shape)], render::Paint(multiply(shown.fill.from, partTint)));
    }
    list.popTransform();
  }
}

}  // namespace engine
