/*
 * Turns each collider's local dimensions and transform chain into a world shape that is built on
 * demand and cached. Constructors enter objects in process-wide lists, and a collider made under a
 * current world also gets a broadphase proxy. A change of dimensions marks the shape dirty and
 * queues the proxy; the next shape() or liveShape() call compares the parent chain with the stored
 * copy and rebuilds if they differ. Rebuild lets the derived class fill frame coordinates through
 * BuildShape, then works out the world bounds. The cache is mutable, so even const calls can write
 * to it.
 */
#include "physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "physics/Physics.h"

namespace engine {

namespace {

// Function-local static, so the list exists as soon as the first constructor asks for it. Removal
// reorders it, so positions are not stable.
std::vector<Collider*>& Colliders() {
  static std::vector<Collider*> list;
  return list;
}

std::vector<Rigidbody*>& Bodies() {
  static std::vector<Rigidbody*> list;
  return list;
}

// Rotation-and-scale part of a transform chain, exact like Transform::TransformPoint.
struct Mat3 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vector3 operator*(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  // this * (R * diag(s))
  void Apply(const Quaternion& r, bool rotated, Vector3 s) {
    Vector3 cols[3] = {{s.x, 0, 0}, {0, s.y, 0}, {0, 0, s.z}};
    // Built in a separate matrix because every column still reads the old one through *this.
    Mat3 out;
    for (int c = 0; c < 3; ++c) {
      Vector3 col = rotated ? r * cols[c] : cols[c];
      Vector3 v = *this * col;
      out.m[0][c] = v.x, out.m[1][c] = v.y, out.m[2][c] = v.z;
    }
    *this = out;
  }
};

}  // namespace

bool Bounds::Contains(Vector3 p) const {
  Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  // Comparisons are inclusive, so boxes that only touch intersect: x ranges [0, 1] and [1, 2]
  // count.
  Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z && b0.z <= a1.z;
}

Collider::Collider() : world_(World::CurrentOrNull()) {
  auto& reg = Colliders();
  index_ = reg.size();
  reg.push_back(this);
  // Contacts need the world's physics pass to exist once any collider does.
  if (world_) {
    broadphase_ = world_->Module<PhysicsSystem>().broadphase();
    broadphaseRaw_ = broadphase_.lock().get();
    // The derived part is not constructed yet, so Add must not ask for the shape: BuildShape is
    // still pure virtual here.
    proxy_ = broadphaseRaw_->Add(this);
  }
}

Collider::~Collider() {
  auto& reg = Colliders();
  if (index_ < reg.size() && reg[index_] == this) {
    // Swap with the last entry and pop, without a search: removing a from [a, b, c] leaves [c, b],
    // and c's index_ becomes 0.
    reg[index_] = reg.back();
    reg[index_]->index_ = index_;
    reg.pop_back();
  }
  // The raw pointer is used only after the weak one shows that the broadphase still exists.
  // Without a world proxy_ stays -1.
  if (proxy_ >= 0 && !broadphase_.expired()) broadphaseRaw_->Remove(proxy_);
}

void Collider::NoteMoved() {
  if (proxy_ >= 0 && !broadphase_.expired()) broadphaseRaw_->Queue(proxy_);
}

Rigidbody::Rigidbody() : world_(World::CurrentOrNull()) {
  auto& reg = Bodies();
  index_ = reg.size();
  reg.push_back(this);
}

Rigidbody::~Rigidbody() {
  auto& reg = Bodies();
  if (index_ < reg.size() && reg[index_] == this) {
    reg[index_] = reg.back();
    reg[index_]->index_ = index_;
    reg.pop_back();
  }
}

const std::vector<Rigidbody*>& Rigidbody::registry() { return Bodies(); }

const std::vector<Collider*>& Collider::registry() { return Colliders(); }

bool Collider::participates() const { return liveShape() != nullptr; }

bool Collider::CheckChain(bool& changed) const {
  // Once a change is known the comparisons stop, but the walk goes on, since any inactive ancestor
  // makes the whole chain inactive.
  changed = dirty_;
  bool active = true;
  size_t i = 0;
  for (const Transform* t = &gameObject().transform(); t; t = t->parent(), ++i) {
    active = active && t->gameObject().activeSelf();
    if (changed) continue;
    if (i >= levels_) {
      changed = true;
      continue;
    }
    const Level& l = LevelAt(i);
    const Local now{t->localPosition(), t->localEulerAngles(), t->localScale()};
    // The comparison is bitwise, so even 0 against -0 counts as a change, at the cost of one extra
    // rebuild. The pointer check catches a new parent with equal values.
    if (l.transform != t || std::memcmp(&now, &l.local, sizeof(Local)) != 0) changed = true;
  }
  // Catches a chain that became shorter than the recorded one.
  if (i != levels_) changed = true;
  return active;
}

const Collider::Shape* Collider::liveShape(const World* current) const {
  if (!enabled() || world_ != current || !current || !alive()) return nullptr;
  // Skips the walk while no transform has changed. The active answer is cached too, so the count
  // must also move when an object in the chain is switched on or off.
  if (!dirty_ && checkedAt_ == Transform::changes()) return checkedActive_ ? &shape_ : nullptr;
  bool changed = false;
  checkedActive_ = CheckChain(changed);
  // An inactive chain is not rebuilt. The stored levels stay old, so the difference is found again
  // once it is active.
  if (checkedActive_ && changed) Rebuild();
  checkedAt_ = Transform::changes();
  return checkedActive_ ? &shape_ : nullptr;
}

const Collider::Shape& Collider::shape() const {
  bool changed = false;
  // The active result is ignored, so a disabled or inactive collider still has a shape and bounds.
  CheckChain(changed);
  if (changed) Rebuild();
  return shape_;
}

void Collider::Rebuild() const {
  dirty_ = false;
  levels_ = 0;
  deep_.clear();
  for (const Transform* t = &gameObject().transform(); t; t = t->parent(), ++levels_) {
    Level l{t, {t->localPosition(), t->localEulerAngles(), t->localScale()}};
    if (levels_ < kInlineLevels)
      near_[levels_] = l;
    else
      deep_.push_back(l);
  }

  Vector3 pos{}, scale{1, 1, 1};
  Quaternion rot;
  bool rotated = false;
  Mat3 m;
  // Level 0 is the object itself, so counting down goes from the root to the object.
  for (size_t i = levels_; i-- > 0;) {
    const Level& l = LevelAt(i);
    // Must come before Apply: a local position is measured in the parent's space. Under a parent
    // scaled by 2, a child at x = 1 lands at x = 2.
    pos += m * l.local.position;
    Quaternion local;
    bool localRotated = !(l.local.euler == Vector3{});
    if (localRotated) {
      local = Quaternion::Euler(l.local.euler);
      rot = rotated ? rot * local : local;
      rotated = true;
    }
    m.Apply(local, localRotated, l.local.scale);
    // Scales multiply axis by axis whatever the rotations, so the frame itself carries no shear; m
    // keeps it for positions only.
    scale = Vector3::Scale(scale, l.local.scale);
  }

  Shape s;
  s.origin = pos;
  s.rotation = rot;
  s.rotated = rotated;
  BuildShape(scale, s);
  if (s.isSphere) {
    s.sphere.center = s.FromFrame(s.sphere.center);
    s.empty = s.sphere.radius < 0;
    Vector3 r{s.sphere.radius, s.sphere.radius, s.sphere.radius};
    s.min = s.sphere.center - r;
    s.max = s.sphere.center + r;
  } else {
    s.empty = s.prism.poly.size() < 3;
    // A negative z scale swaps the ends: a unit box at scale -1 gives 0.5 and -0.5. Later clamps
    // need z0 <= z1.
    if (s.prism.z0 > s.prism.z1) std::swap(s.prism.z0, s.prism.z1);
    constexpr float inf = geom::kNoHit;
    s.min = {inf, inf, inf};
    s.max = {-inf, -inf, -inf};
    for (Vector2 p : s.prism.poly)
      for (float z : {s.prism.z0, s.prism.z1}) {
        Vector3 w = s.FromFrame({p.x, p.y, z});
        s.min = {std::min(s.min.x, w.x), std::min(s.min.y, w.y), std::min(s.min.z, w.z)};
        s.max = {std::max(s.max.x, w.x), std::max(s.max.y, w.y), std::max(s.max.z, w.z)};
      }
    // With no outline points the box would stay at inverted infinities, so it shrinks to the
    // origin.
    if (s.empty) s.min = s.max = pos;
  }
  shape_ = std::move(s);
}

Bounds Collider::bounds() const {
  const Shape& s = shape();
  return {(s.min + s.max) * 0.5f, (s.max - s.min) * 0.5f};
}

Vector3 Collider::ClosestPoint(Vector3 world) const {
  const Shape& s = shape();
  if (s.isSphere) {
    Vector3 d = world - s.sphere.center;
    float len = d.magnitude();
    // For a centre at 0 and radius 2, the point (5, 0, 0) is scaled by 2/5 to (2, 0, 0).
    return len <= s.sphere.radius ? world : s.sphere.center + d * (s.sphere.radius / len);
  }
  if (s.empty) return s.origin;
  return s.FromFrame(geom::ClosestOnPrism(s.prism, s.ToFrame(world)));
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void BoxCollider::BuildShape(Vector3 scale, Shape& out) const {
  Vector3 lo = center_ - size_ * 0.5f, hi = center_ + size_ * 0.5f;
  out.prism.poly = {{lo.x * scale.x, lo.y * scale.y},
                    {hi.x * scale.x, lo.y * scale.y},
                    {hi.x * scale.x, hi.y * scale.y},
                    {lo.x * scale.x, hi.y * scale.y}};
  out.prism.z0 = lo.z * scale.z;
  out.prism.z1 = hi.z * scale.z;
}

void SphereCollider::BuildShape(Vector3 scale, Shape& out) const {
  out.isSphere = true;
  out.sphere.center = Vector3::Scale(scale, center_);
  // Absolute values keep a mirrored scale from giving a negative factor: (1, -3, 2) with radius
  // 0.5 gives 1.5.
  float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  out.sphere.radius = radius_ * s;
}

void MeshCollider::SetOutline(std::vector<Vector2> points, float depth) {
  points_ = std::move(points);
  depth_ = depth;
  MarkShapeDirty();
}

void MeshCollider::BuildShape(Vector3 scale, Shape& out) const {
  out.prism.poly.clear();
  // Too few points leave the outline empty, which Rebuild turns into an empty shape.
  if (points_.size() >= 3)
    for (Vector2 p : points_) out.prism.poly.push_back({p.x * scale.x, p.y * scale.y});
  out.prism.z0 = -depth_ * 0.5f * scale.z;
  out.prism.z1 = depth_ * 0.5f * scale.z;
}

}  // namespace engine
