#pragma once
#include <cmath>

// Small vector types for transforms and geometry. World units: y up.
namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)}; }
constexpr float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// 2D affine transform (column-major 2x3): maps local points into the parent's space.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  friend Affine2 operator*(const Affine2& m, const Affine2& n) {
    return {m.a * n.a + m.c * n.b,  m.b * n.a + m.d * n.b,  m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d,  m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
  Affine2 inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {};
    float id = 1.0f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
  static Affine2 trs(Vec2 t, float rotationDeg, Vec2 s) {
    // Most nodes are not turned: their sine and cosine are known exactly (sin keeps the
    // sign of a zero angle), so the trigonometry is skipped.
    const bool unturned = rotationDeg == 0;
    const float r = rotationDeg * kDegToRad;
    const float cs = unturned ? 1.0f : std::cos(r), sn = unturned ? r : std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
};

}  // namespace engine
