#pragma once
#include "engine/core/DeviceInfo.h"

namespace engine {
class World;
}

// The screen the interface is laid out for is the device's: its size in pixels
// (screenWidth, screenHeight) and its density, as the host writes them into DeviceInfo before
// each frame. The framebuffer the interface draws into is that size.
namespace engine::ui {

using Screen = engine::DeviceInfo;

// The world's device facts, added with their defaults when the host has not provided them.
Screen& screenOf(World& world);

}  // namespace engine::ui
