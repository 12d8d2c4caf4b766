// Puppets: any text either loads or fails with the loader's own error; a puppet that loads
// is posed in every clip and drawn in every look without fault.
#include "FuzzSupport.h"
#include "engine/render/DrawList.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/PuppetError.h"
#include "engine/scene/PuppetInstance.h"
#include "engine/scene/PuppetParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quietLog();
  std::shared_ptr<const engine::Puppet> puppet;
  try {
    puppet = engine::PuppetParser::parse(fuzz::text(data, size), "fuzz.puppet.json");
  } catch (const engine::PuppetError&) {
    return 0;
  }
  engine::PuppetInstance instance;
  instance.setPuppet(puppet);
  engine::render::DrawList list;
  engine::render::Framebuffer target(48, 48);
  engine::render::Rasterizer rasterizer;
  const int clips = static_cast<int>(puppet->clips().size());
  const int looks = static_cast<int>(puppet->looks().size());
  for (int clip = -1; clip < clips; ++clip) {
    for (float t : {0.0f, 0.37f, 1.0f, 2.5f}) {
      if (clip < 0)
        instance.restPose();
      else
        instance.pose(clip, t, t > 1);
      for (int look = 0; look < looks; ++look) {
        list.clear();
        list.translate(24, 24);
        list.scale(8, -8);
        instance.draw(list, look, engine::render::Color{1, 1, 1, 1});
        rasterizer.render(list, target);
      }
      if (clip < 0) break;
    }
  }
  return 0;
}
