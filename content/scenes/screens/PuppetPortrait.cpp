#include "content/scenes/screens/PuppetPortrait.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "content/ContentDirectory.h"
#include "engine/core/Node.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/scene/PuppetInstance.h"
#include "engine/scene/PuppetLibrary.h"
#include "engine/ui/Image.h"

namespace screens {

namespace {

// The posed puppet and the box its drawing covers, in puppet units (y up), made at the first
// drawing.
class Portrait {
 public:
  Portrait(engine::World& world, PortraitPose pose) : world_(world), pose_(std::move(pose)) {}

  void draw(engine::render::DrawList& list, const engine::render::Rect& rect, engine::render::Color color) {
    if (!ready_) prepare();
    if (!(width_ > 0 && height_ > 0)) return;
    // A playing portrait keeps the box measured at its first pose: the margin leaves it room.
    if (clip_ >= 0 && pose_.cyclesPerSecond > 0)
      instance_.pose(clip_, pose_.time + world_.time().unscaledTime * pose_.cyclesPerSecond, true);
    const float room = 1 - 2 * pose_.margin;
    const float scale = std::min(rect.width * room / width_, rect.height * room / height_);
    // Drawing space is y down: the box's centre goes to the element's centre.
    list.pushTransform(engine::render::Transform2D::translation(rect.x + rect.width / 2 - centreX_ * scale,
                                                                rect.y + rect.height / 2 + centreY_ * scale) *
                       engine::render::Transform2D::scaling(scale, -scale));
    instance_.draw(list, look_, color);
    list.popTransform();
  }

 private:
  // Poses the puppet and measures it by drawing it once into a list of its own.
  void prepare() {
    ready_ = true;
    std::shared_ptr<const engine::Puppet> puppet;
    try {
      puppet = engine::PuppetLibrary::of(world_).load(contentFile(pose_.puppetFile));
    } catch (const std::exception& e) {
      // The stage has loaded these puppets already, so this is damage found late: the badge
      // stays empty rather than taking the screen down.
      engine::PlatformLog::error(std::string("Portrait of ") + pose_.puppetFile + ": " + e.what());
      return;
    }
    look_ = std::max(0, puppet->lookIndex(pose_.look));
    clip_ = pose_.clip.empty() ? -1 : puppet->clipIndex(pose_.clip);
    instance_.setPuppet(std::move(puppet));
    if (clip_ >= 0)
      instance_.pose(clip_, pose_.time, false);
    else
      instance_.restPose();

    constexpr float kUnit = 100;  // pixels a puppet unit, fine enough to measure by
    engine::render::DrawList measure;
    measure.pushTransform(engine::render::Transform2D::scaling(kUnit, -kUnit));
    instance_.draw(measure, look_, {1, 1, 1, 1});
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const engine::render::Point& p : measure.contours().allPoints()) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (!(x1 > x0 && y1 > y0)) return;  // nothing drawn: the portrait stays empty
    width_ = (x1 - x0) / kUnit;
    height_ = (y1 - y0) / kUnit;
    centreX_ = (x0 + x1) / 2 / kUnit;
    centreY_ = -(y0 + y1) / 2 / kUnit;
  }

  engine::World& world_;
  PortraitPose pose_;
  engine::PuppetInstance instance_;
  int look_ = 0;
  int clip_ = -1;
  bool ready_ = false;
  float width_ = 0, height_ = 0, centreX_ = 0, centreY_ = 0;
};

}  // namespace

engine::ui::Image& puppetPortrait(engine::World& world, engine::Node& node, PortraitPose pose) {
  auto portrait = std::make_shared<Portrait>(world, std::move(pose));
  auto* existing = node.getComponent<engine::ui::Image>();
  auto& image = existing ? *existing : node.addComponent<engine::ui::Image>();
  image.raycastTarget = false;
  image.shape = [portrait](engine::render::DrawList& list, const engine::render::Rect& rect,
                           engine::render::Color color) { portrait->draw(list, rect, color); };
  return image;
}

}  // namespace screens
