#pragma once

// Smooth 2D gradient noise (Perlin's improved noise on the plane), mapped to about 0..1 so
// that 0.5 is its resting value. The same point always gives the same value: it has no seed,
// and callers that want another path through it offset their coordinates.
namespace engine {

float perlinNoise(float x, float y);

}  // namespace engine
