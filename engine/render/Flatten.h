#pragma once
#include "engine/render/ContourBuffer.h"
#include "engine/render/Transform2D.h"

// Turns curves into polylines fine enough that no point of the polyline is farther than
// kFlattenTolerance device pixels from the true curve, so edges look smooth at any scale.
namespace engine::render::flatten {

inline constexpr float kFlattenTolerance = 0.1f;

// Appends the points after p0 (which the caller already added) up to p2; device coordinates.
void quad(ContourBuffer& out, Point p0, Point p1, Point p2);
void cubic(ContourBuffer& out, Point p0, Point p1, Point p2, Point p3);

// Appends an elliptical arc given in local coordinates, mapped through m. Angles in radians,
// measured from +x toward +y. The end points lie exactly on the ellipse; the points between
// are pushed out slightly so the polygon keeps the area of the true curve (a flattened circle
// would otherwise lose area to its chords). A full turn (|sweep| >= 2*pi) is a closed loop
// whose points are all pushed out.
void arc(ContourBuffer& out, const Transform2D& m, Point centre, float rx, float ry,
         float startAngle, float sweep);

}  // namespace engine::render::flatten
