/*
 * Answers closest-point, ray, sweep and overlap questions for spheres and prisms, keeping no state
 * between calls. Ray functions return the parameter t along the direction, or kNoHit, which is
 * infinity, so results from several parts combine with a plain minimum. The raw helpers take a
 * point array and a count, which lets the sphere sweep run one ray test on both the real outline
 * and temporary four-corner slabs. Points and rays must already be in the prism's frame, and z0
 * must not exceed z1.
 */
#include "physics/Geometry.h"

#include <cmath>

namespace engine::geom {

namespace {

constexpr float kEps = 1e-7f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// Even-odd test: counts the edges crossed by a line from p towards +x. From the middle of a unit
// square only the right edge is crossed, so the point is inside.
bool InsideRaw(const Vector2* poly, size_t n, Vector2 p) {
  bool in = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = poly[i], b = poly[j];
    // Comparing with > on both ends counts a vertex shared by two edges consistently and skips
    // horizontal edges, so the division never sees a zero height.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
  Vector2 e = b - a;
  float len2 = Dot(e, e);
  // From (0, 0) to (4, 0) with p = (6, 3), t is 24 / 16 = 1.5 and clamps to 1, the end b. A
  // segment of almost no length gives a.
  float t = len2 > kEps ? std::clamp(Dot(p - a, e) / len2, 0.0f, 1.0f) : 0.0f;
  return a + e * t;
}

// Entry of the ray into polygon x [z0, z1]; the caller has ruled out a start inside.
float RayPrismRaw(const Vector2* poly, size_t n, float z0, float z1, Vector3 o, Vector3 d) {
  if (n < 3) return kNoHit;
  const Vector2 o2{o.x, o.y}, d2{d.x, d.y};
  if (o.z >= z0 && o.z <= z1 && InsideRaw(poly, n, o2)) return 0;
  float best = kNoHit;
  // A ray almost parallel to the caps cannot enter through them, and dividing by its d.z would
  // blow up.
  if (std::fabs(d.z) > kEps) {
    for (float z : {z0, z1}) {
      float t = (z - o.z) / d.z;
      if (t >= 0 && t < best && InsideRaw(poly, n, o2 + d2 * t)) best = t;
    }
  }
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = poly[j], e = poly[i] - poly[j];
    // Solves o2 + d2 * t = a + e * s. With o2 = (-1, 0.5), d2 = (1, 0), a = (0, 0) and e = (0, 1),
    // denom is 1, t is 1 and s is 0.5: a hit halfway up the wall.
    float denom = Cross(d2, e);
    if (std::fabs(denom) < kEps) continue;
    Vector2 ao = a - o2;
    float t = Cross(ao, e) / denom;
    float s = Cross(ao, d2) / denom;
    if (t < 0 || t >= best || s < 0 || s > 1) continue;
    float z = o.z + d.z * t;
    if (z >= z0 && z <= z1) best = t;
  }
  return best;
}

// Lateral entry into the cylinder of radius r around the z line through v, within [z0, z1].
float RayVerticalCylinder(Vector2 v, float r, float z0, float z1, Vector3 o, Vector3 d) {
  Vector2 m{o.x - v.x, o.y - v.y}, d2{d.x, d.y};
  float a = Dot(d2, d2);
  if (a < kEps) return kNoHit;
  // Half-b form of the quadratic. For r = 1, a start 3 to the left and unit d2 towards the axis: a
  // = 1, b = -3, c = 8, so disc = 1 and t = 2.
  float b = Dot(m, d2), c = Dot(m, m) - r * r;
  if (c <= 0) return kNoHit;  // starts within: entry is through a cap, found elsewhere
  float disc = b * b - a * c;
  if (disc < 0) return kNoHit;
  float t = (-b - std::sqrt(disc)) / a;
  if (t < 0) return kNoHit;
  float z = o.z + d.z * t;
  return z >= z0 && z <= z1 ? t : kNoHit;
}

float RayCapsule(Vector3 p, Vector3 q, float r, Vector3 o, Vector3 d) {
  float best = std::min(RaySphereEntry(p, r, o, d), RaySphereEntry(q, r, o, d));
  Vector3 axis = q - p;
  float len = axis.magnitude();
  if (len < kEps) return best;
  Vector3 u = axis / len;
  Vector3 m = o - p;
  float md = Vector3::Dot(m, u), dd = Vector3::Dot(d, u);
  // Removing the part along the axis leaves a circle test in the plane across it.
  Vector3 mp = m - u * md, dp = d - u * dd;
  float a = Vector3::Dot(dp, dp);
  if (a < kEps) return best;
  float b = Vector3::Dot(mp, dp), c = Vector3::Dot(mp, mp) - r * r;
  // Starting within the endless cylinder, the ray can enter the capsule only through an end
  // sphere, already in best.
  if (c <= 0) return best;
  float disc = b * b - a * c;
  if (disc < 0) return best;
  float t = (-b - std::sqrt(disc)) / a;
  if (t < 0) return best;
  // Position of the hit along the axis. Outside [0, len] the end spheres decide.
  float s = md + dd * t;
  if (s >= 0 && s <= len) best = std::min(best, t);
  return best;
}

bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  auto orient = [](Vector2 p, Vector2 q, Vector2 r) { return Cross(q - p, r - p); };
  auto onSeg = [](Vector2 p, Vector2 q, Vector2 r) {
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  float d1 = orient(c, d, a), d2 = orient(c, d, b), d3 = orient(a, b, c), d4 = orient(a, b, d);
  // A proper crossing: each segment has its ends strictly on opposite sides of the other.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  // A zero means an end lies on the other's line, so touching and collinear overlapping segments
  // also count.
  return (d1 == 0 && onSeg(c, d, a)) || (d2 == 0 && onSeg(c, d, b)) || (d3 == 0 && onSeg(a, b, c)) ||
         (d4 == 0 && onSeg(a, b, d));
}

}  // namespace

bool PointInPolygon(const std::vector<Vector2>& poly, Vector2 p) {
  return poly.size() >= 3 && InsideRaw(poly.data(), poly.size(), p);
}

Vector2 ClosestOnPolygon(const std::vector<Vector2>& poly, Vector2 p) {
  if (poly.empty()) return p;
  if (PointInPolygon(poly, p)) return p;
  // Outside the outline the nearest point is on an edge. This also works for one or two points,
  // which have no interior.
  Vector2 best = poly[0];
  float bestD = Dot(p - best, p - best);
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    Vector2 c = ClosestOnSegment(poly[j], poly[i], p);
    float dd = Dot(p - c, p - c);
    if (dd < bestD) bestD = dd, best = c;
  }
  return best;
}

Vector3 ClosestOnPrism(const Prism& prism, Vector3 p) {
  // The prism is a product of the outline and an interval, so each part clamps on its own.
  Vector2 xy = ClosestOnPolygon(prism.poly, {p.x, p.y});
  return {xy.x, xy.y, std::clamp(p.z, prism.z0, prism.z1)};
}

float SqrDistanceToPrism(const Prism& prism, Vector3 p) { return (ClosestOnPrism(prism, p) - p).sqrMagnitude(); }

float RayPrismEntry(const Prism& prism, Vector3 o, Vector3 d) {
  return RayPrismRaw(prism.poly.data(), prism.poly.size(), prism.z0, prism.z1, o, d);
}

float RaySphereEntry(Vector3 center, float radius, Vector3 o, Vector3 d) {
  Vector3 m = o - center;
  float c = Vector3::Dot(m, m) - radius * radius;
  if (c <= 0) return 0;
  float b = Vector3::Dot(m, d);
  // Outside and not approaching. This also returns for a zero direction, before the division by a.
  if (b >= 0) return kNoHit;
  float a = Vector3::Dot(d, d);
  float disc = b * b - a * c;
  if (disc < 0) return kNoHit;
  // The smaller root is the entry: radius 1 at the origin, start z = -5, direction +z gives c =
  // 24, b = -5, disc = 1 and t = 4.
  return (-b - std::sqrt(disc)) / a;
}

float SweepSpherePrism(const Prism& prism, Vector3 o, Vector3 d, float r) {
  const size_t n = prism.poly.size();
  if (n < 3) return kNoHit;
  if (SqrDistanceToPrism(prism, o) <= r * r) return 0;
  const Vector2* poly = prism.poly.data();
  // The prism grown by the sphere is the union of: the outline extruded over [z0-r, z1+r],
  // a slab of +-r around each side wall, a vertical cylinder at each outline vertex and a
  // capsule along each edge of both caps. The first entry into any part is the contact.
  float best = RayPrismRaw(poly, n, prism.z0 - r, prism.z1 + r, o, d);
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    Vector2 a = poly[j], b = poly[i], e = b - a;
    float len = std::sqrt(Dot(e, e));
    // A repeated point has no direction for a normal. The neighbouring edge ends at practically
    // the same place.
    if (len < kEps) continue;
    // Perpendicular to the edge with length r: for (0, 0) to (4, 0) and r = 0.5 it is (0, 0.5), so
    // the slab spans y from -0.5 to 0.5.
    Vector2 nrm = Vector2{-e.y, e.x} * (r / len);
    const Vector2 slab[4] = {a + nrm, b + nrm, b - nrm, a - nrm};
    best = std::min(best, RayPrismRaw(slab, 4, prism.z0, prism.z1, o, d));
    // Only b is needed, since each vertex is the end of exactly one edge.
    best = std::min(best, RayVerticalCylinder(b, r, prism.z0, prism.z1, o, d));
    for (float z : {prism.z0, prism.z1}) best = std::min(best, RayCapsule({a.x, a.y, z}, {b.x, b.y, z}, r, o, d));
  }
  return best;
}

bool PrismsOverlapSameAxis(const Prism& a, const Prism& b) {
  if (a.poly.size() < 3 || b.poly.size() < 3) return false;
  if (a.z0 > b.z1 || b.z0 > a.z1) return false;
  for (size_t i = 0, j = a.poly.size() - 1; i < a.poly.size(); j = i++)
    for (size_t k = 0, l = b.poly.size() - 1; k < b.poly.size(); l = k++)
      if (SegmentsIntersect(a.poly[j], a.poly[i], b.poly[l], b.poly[k])) return true;
  // With no edges crossing, the outlines are either apart or one holds the other, so one vertex of
  // each settles it.
  return PointInPolygon(b.poly, a.poly[0]) || PointInPolygon(a.poly, b.poly[0]);
}

bool ConvexOverlap(const std::vector<Vector3>& a, const std::vector<Vector3>& b, const std::vector<Vector3>& edges) {
  auto separated = [&](Vector3 axis) {
    // Parallel edges cross to nearly zero, which gives no usable axis.
    if (axis.sqrMagnitude() < 1e-10f) return false;
    float amin = kNoHit, amax = -kNoHit, bmin = kNoHit, bmax = -kNoHit;
    for (auto& p : a) {
      float v = Vector3::Dot(p, axis);
      amin = std::min(amin, v), amax = std::max(amax, v);
    }
    for (auto& p : b) {
      float v = Vector3::Dot(p, axis);
      bmin = std::min(bmin, v), bmax = std::max(bmax, v);
    }
    return amax < bmin || bmax < amin;
  };
  // Face normals and edge-edge axes of both hulls are all crosses of their edge directions.
  for (size_t i = 0; i < edges.size(); ++i)
    for (size_t j = i + 1; j < edges.size(); ++j)
      if (separated(Vector3::Cross(edges[i], edges[j]))) return false;
  // One gap proves separation, so a direction left out of edges can cause a false overlap but
  // never a false miss.
  return true;
}

}  // namespace engine::geom
