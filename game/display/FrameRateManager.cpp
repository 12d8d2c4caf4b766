/*
 * Chooses a target frame rate each frame from the platform and the list of nodes that want smooth
 * motion, and passes it to the device when it differs. SmoothFramerateObject adds its node to that
 * list when enabled and takes it out when disabled.
 */
#include "game/display/FrameRateManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/ui/Screen.h"

void FrameRateManager::update() {
  const auto* application = world().tryService<engine::Application>();
  const bool iPhone = application && application->platform() == engine::RuntimePlatform::IPhonePlayer;
  targetFrameRate = iPhone ? (smoothObjects.empty() ? 30 : 120) : 0;
  engine::DeviceInfo& device = engine::ui::screenOf(world());
  // The device's -1 is its default pacing, as 0 is here.
  const int current = device.targetFrameRate < 0 ? 0 : device.targetFrameRate;
  // Compared with the device's own value, so the log and the write happen only on a difference.
  if (current == targetFrameRate) return;
  Debug.Log("Set target frame rate " + std::to_string(targetFrameRate));
  device.targetFrameRate = targetFrameRate;
}

void FrameRateManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

void SmoothFramerateObject::onEnable() {
  if (FrameRateManager::instance) FrameRateManager::instance->smoothObjects.push_back(&node());
}

void SmoothFramerateObject::onDisable() {
  if (!FrameRateManager::instance) return;
  auto& nodes = FrameRateManager::instance->smoothObjects;
  // Removes a single entry, so a node listed twice still counts until its second component is
  // disabled too.
  if (auto it = std::find(nodes.begin(), nodes.end(), &node()); it != nodes.end()) nodes.erase(it);
}
