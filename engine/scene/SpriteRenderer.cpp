/*
 * Records one sprite's drawing into a draw list, choosing the way by kind_. The setters keep kind_
 * in step with what they are given, so a null puppet, callback, picture or player leaves nothing
 * to draw. For a puppet, posePuppet follows the animation controller's current state to a clip and
 * a look, and currentLook then settles which look is used. The clip and look found for a state are
 * kept until the state changes.
 */
#include "engine/scene/SpriteRenderer.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Node.h"
#include "engine/core/PlatformLog.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/scene/PuppetStateMap.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void SpriteRenderer::setPuppet(std::shared_ptr<const Puppet> puppet, std::shared_ptr<const PuppetStateMap> states) {
  kind_ = puppet ? Kind::Puppet : Kind::None;
  puppet_.setPuppet(std::move(puppet));
  states_ = std::move(states);
  // The cached clip index belongs to the old puppet, so forgetting the state makes the next draw
  // look it up afresh.
  lastState_ = {};
  lastClip_ = -1;
}

void SpriteRenderer::setShape(ShapeCallback draw) {
  kind_ = draw ? Kind::Shape : Kind::None;
  shape_ = std::move(draw);
}

void SpriteRenderer::setImage(const render::Image* image, float pixelsPerUnit) {
  kind_ = image ? Kind::Image : Kind::None;
  image_ = image;
  // drawImage divides by this value, so zero or less falls back to 100.
  pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
}

void SpriteRenderer::setFilm(VideoPlayer* player, float pixelsPerUnit) {
  kind_ = player ? Kind::Film : Kind::None;
  film_ = player;
  pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
}

void SpriteRenderer::draw(render::DrawList& list) {
  // A fully faded sprite is not posed either, so puppet() keeps its earlier pose.
  if (color.a <= 0) return;
  list.pushTransform(render::Transform2D::scaling(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f));
  switch (kind_) {
    case Kind::None: break;
    case Kind::Puppet:
      // Posing comes first because it sets lastStateLook_, which the next line reads.
      posePuppet();
      puppet_.draw(list, currentLook(lastStateLook_), color);
      break;
    case Kind::Shape: shape_(list, color); break;
    case Kind::Image: drawImage(list, *image_); break;
    case Kind::Film:
      if (VideoPlayer* player = film_.get())
        if (const render::Image* picture = filmPicture_.update(*player)) drawImage(list, *picture);
      break;
  }
  list.popTransform();
}

void SpriteRenderer::posePuppet() {
  // The search repeats while no controller is held, so one added to the node later is picked up.
  if (!controller_) {
    controller_ = node().getComponent<AnimationController>();
    lastState_ = {};
  }
  AnimationController* controller = controller_.get();
  if (!controller) {
    puppet_.restPose();
    lastStateLook_ = -1;
    return;
  }
  const AnimationStateInfo info = controller->currentStateInfo();
  if (info.name.data() != lastState_.data() || info.name.size() != lastState_.size()) {
    lastState_ = info.name;
    // A map given to setPuppet replaces the puppet's own entirely: a state it lacks goes to the
    // clip of the same name, not to the puppet's map.
    const PuppetStateMap& map = states_ ? *states_ : puppet_.puppet()->states();
    const PuppetStateMap::Entry* entry = map.find(info.name);
    lastClip_ = entry ? entry->clip : puppet_.puppet()->clipIndex(info.name);
    lastStateLook_ = entry ? entry->look : -1;
    if (lastClip_ < 0) warn(info.name, "is a state without a clip: drawn in the rest pose");
  }
  if (lastClip_ < 0)
    puppet_.restPose();
  else
    puppet_.pose(lastClip_, info.normalizedTime, info.loop);
}

int SpriteRenderer::currentLook(int stateLook) {
  if (stateLook >= 0) return stateLook;
  const int index = puppet_.puppet()->lookIndex(look);
  if (index >= 0) return index;
  warn(look, "is not a look: drawn in the base look");
  return 0;
}

void SpriteRenderer::drawImage(render::DrawList& list, const render::Image& image) const {
  // Texel rows run down the picture, world y runs up: the map flips them about the centre.
  const float k = 1 / pixelsPerUnit_;
  const float halfWidth = 0.5f * static_cast<float>(image.width()) * k;
  const float halfHeight = 0.5f * static_cast<float>(image.height()) * k;
  list.pushOpacity(color.a);
  // A 200 x 100 picture at 100 texels to a unit has k = 0.01, so texel (0, 0) lands at (-1, 0.5)
  // and the far corner (200, 100) at (1, -0.5).
  list.drawImage(image, render::Transform2D{k, 0, 0, -k, -halfWidth, halfHeight});
  list.popOpacity();
}

void SpriteRenderer::warn(std::string_view name, const char* problem) {
  if (warned_.first(name))
    PlatformLog::warning("SpriteRenderer on " + node().name() + " (" + puppet_.puppet()->source() + "): \"" +
                         std::string(name) + "\" " + problem);
}

}  // namespace engine
