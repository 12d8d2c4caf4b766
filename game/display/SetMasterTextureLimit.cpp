/*
 * Compares the device's memory with a threshold once on awake, sets the texture limit accordingly
 * and logs the choice.
 */
#include "game/display/SetMasterTextureLimit.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/ui/Screen.h"

const AdvancedDebug SetMasterTextureLimit::Debug{"QualitySettings", AdvancedDebug::Mode::RuntimeOnly};

void SetMasterTextureLimit::awake() {
  engine::DeviceInfo& device = engine::ui::screenOf(world());
  Debug.Log("memory: " + std::to_string(device.systemMemoryMegabytes));
  const auto* application = world().tryService<engine::Application>();
  // Checked before the memory, so the reported size plays no part on the web.
  if (application && application->platform() == engine::RuntimePlatform::WebGLPlayer) {
    Debug.Log("always use full resolution textures for webgl");
    return;
  }
  if (device.systemMemoryMegabytes < minRamForFullRes) {
    Debug.Log("use first mip map ( = half resolution textures)");
    device.masterTextureLimit = 1;
  } else {
    // The limit is not written here, so the device keeps the value it already had.
    Debug.Log("use full resolution textures");
  }
}
