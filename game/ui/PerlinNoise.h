#pragma once
// Smooth 2D gradient noise, about 0 to 1, the same for the same point on every platform: the
// jitter of the widget effects follows it, so a shake drifts instead of flickering.
namespace perlin_noise {

float at(float x, float y);

}  // namespace perlin_noise
