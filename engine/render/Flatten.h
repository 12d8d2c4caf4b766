#pragma once
#include "engine/render/ContourBuffer.h"
#include "engine/render/Transform2D.h"

// Turns curves into polylines fine enough that no point of the polyline is farther than
// kFlattenTolerance device pixels from the true curve, so edges look smooth at any scale.
namespace engine::render::flatten {

inline constexpr float kFlattenTolerance = 0.1f;
// Arcs that keep their area straddle the true curve, so their chords stray only half as far;
// arcs that stay on the curve use a finer step for the same closeness.
inline constexpr float kOnCurveArcTolerance = 0.05f;

// Appends the points after p0 (which the caller already added) up to p2; device coordinates.
void quad(ContourBuffer& out, Point p0, Point p1, Point p2);
void cubic(ContourBuffer& out, Point p0, Point p1, Point p2, Point p3);

// How arc points sit relative to the true curve.
enum class ArcFit : unsigned char {
  // Pushed out slightly so the polygon keeps the area of the true curve (a flattened circle
  // would otherwise lose area to its chords); the end points of a partial arc stay exact so
  // that it meets straight edges without a step. For filled shapes.
  KeepArea,
  // Every point on the curve, so nothing reaches past it (round caps end exactly half the
  // width beyond the line). For strokes.
  OnCurve,
};

// Appends an elliptical arc given in local coordinates, mapped through m. Angles in radians,
// measured from +x toward +y. A full turn (|sweep| >= 2*pi) is a closed loop.
void arc(ContourBuffer& out, const Transform2D& m, Point centre, float rx, float ry, float startAngle,
         float sweep, ArcFit fit = ArcFit::KeepArea);

}  // namespace engine::render::flatten
