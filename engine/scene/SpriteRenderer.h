#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/render/Color.h"
#include "engine/scene/FilmPicture.h"
#include "engine/scene/PuppetInstance.h"
#include "engine/scene/WarnOnce.h"

namespace engine::render {
class DrawList;
class Image;
}  // namespace engine::render

namespace engine {

class AnimationController;
class PuppetStateMap;
class VideoPlayer;

// Draws one thing at its node: a puppet posed by the node's animation controller, a vector
// shape drawn by a callback, a picture, or a video player's current frame. Sprites are drawn
// by sorting layer (SortingLayers), then sortingOrder, then hierarchy order (depth first in
// each scene, scenes in the order they were opened); a later one covers an earlier one.
//
// Coordinates are the node's: world units, y up, the node's position at the origin. `color`
// tints and fades everything drawn (pictures take only its alpha). flipX and flipY mirror the
// drawing about the node's origin.
class SpriteRenderer : public Component {
  CP_COMPONENT(SpriteRenderer)
 public:
  // Draws in node space; `tint` is the sprite's colour, for the callback to apply.
  using ShapeCallback = std::function<void(render::DrawList& list, render::Color tint)>;

  render::Color color{1, 1, 1, 1};
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayerName{"Default"};
  int sortingOrder = 0;
  // 0..31: which cameras show it (Camera::cullingMask).
  int renderLayer = 0;
  // The puppet's look when the state map names none for the current state.
  std::string look{"base"};

  void setColor(render::Color c) { color = c; }
  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }

  // A puppet posed by the node's AnimationController: each state draws the clip its state map
  // names (`states`, else the puppet file's own "states"; a state the map lacks draws the clip
  // of the same name). Without a controller, or for a state with no clip, the rest pose.
  void setPuppet(std::shared_ptr<const Puppet> puppet, std::shared_ptr<const PuppetStateMap> states = nullptr);
  void setShape(ShapeCallback draw);
  // A picture centred on the node, pixelsPerUnit texels to a world unit. Not owned.
  void setImage(const render::Image* image, float pixelsPerUnit = 100);
  // The player's current frame, drawn as a picture (setImage).
  void setFilm(VideoPlayer* player, float pixelsPerUnit = 100);
  bool hasDrawable() const { return kind_ != Kind::None; }

  // The puppet as last posed (for tools and tests).
  const PuppetInstance& puppet() const { return puppet_; }

  // Poses (a puppet) and records the drawing under the list's current transform, which maps
  // the node's space to pixels.
  void draw(render::DrawList& list);

 private:
  enum class Kind : std::uint8_t { None, Puppet, Shape, Image, Film };
  void posePuppet();
  int currentLook(int stateLook);
  void drawImage(render::DrawList& list, const render::Image& image) const;
  void warn(std::string_view name, const char* problem);

  Kind kind_ = Kind::None;
  PuppetInstance puppet_;
  std::shared_ptr<const PuppetStateMap> states_;
  Ref<AnimationController> controller_;
  std::string_view lastState_;  // the graph's own name string, so a pointer check suffices
  int lastClip_ = -1;
  int lastStateLook_ = -1;
  ShapeCallback shape_;
  const render::Image* image_ = nullptr;
  float pixelsPerUnit_ = 100;
  Ref<VideoPlayer> film_;
  FilmPicture filmPicture_;
  WarnOnce warned_;
};

}  // namespace engine
