#pragma once
#include <limits>
#include <vector>

#include "engine/Math.h"

namespace engine {

/// A half-line from `origin` along a unit `direction`.
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine

// Shape math behind the colliders. Two shapes cover every collider: a sphere, and a
// prism (a polygon in the xy plane of an orthonormal frame, extruded over [z0, z1]).
namespace engine::geom {

inline constexpr float kNoHit = std::numeric_limits<float>::infinity();

struct Prism {
  std::vector<Vector2> poly;  ///< outline in frame coordinates (any winding, may be concave)
  float z0 = 0, z1 = 0;
};

struct Sphere {
  Vector3 center;
  float radius = 0;
};

bool PointInPolygon(const std::vector<Vector2>& poly, Vector2 p);
/// Closest point of the filled polygon to p (p itself when inside).
Vector2 ClosestOnPolygon(const std::vector<Vector2>& poly, Vector2 p);

/// Closest point of the solid prism to p (frame coordinates).
Vector3 ClosestOnPrism(const Prism& prism, Vector3 p);
float SqrDistanceToPrism(const Prism& prism, Vector3 p);

/// Smallest t >= 0 at which the ray o + t d is in the solid prism; 0 when o is inside.
float RayPrismEntry(const Prism& prism, Vector3 o, Vector3 d);
/// Smallest t >= 0 at which the ray is in the solid sphere; 0 when o is inside.
float RaySphereEntry(Vector3 center, float radius, Vector3 o, Vector3 d);
/// First t >= 0 at which a sphere of radius r moving along o + t d touches the prism
/// (0 when it overlaps at the start). d must be a unit vector.
float SweepSpherePrism(const Prism& prism, Vector3 o, Vector3 d, float r);

/// Whether two prisms given in the same frame coordinates overlap (2D outline test plus z).
bool PrismsOverlapSameAxis(const Prism& a, const Prism& b);
/// Separating-axis test on the convex hulls of two corner sets, given the edge directions
/// of both (used when two prisms' axes are not parallel).
bool ConvexOverlap(const std::vector<Vector3>& a, const std::vector<Vector3>& b, const std::vector<Vector3>& edges);

}  // namespace engine::geom
