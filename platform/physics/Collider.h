#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "physics/Geometry.h"

namespace engine {

class World;
class Rigidbody;
class Broadphase;

/// An axis-aligned box in world units.
struct Bounds {
  Vector3 center{};
  Vector3 extents{};
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  bool Contains(Vector3 p) const;
  bool Intersects(const Bounds& o) const;
};

/// Base of the colliders: a shape on the owning object, found by the physics queries and
/// contacts while it is enabled and its object is active. The shape follows the object's
/// world position, rotation and scale (a sphere takes the largest scale axis).
class Collider : public Behaviour {
 public:
  ~Collider() override;

  /// Triggers report overlaps (trigger contacts) instead of collisions. Queries hit both.
  bool isTrigger = false;

  /// World-space box around the shape.
  Bounds bounds() const;
  /// The point of the shape nearest to a world point (the point itself when inside).
  Vector3 ClosestPoint(Vector3 world) const;
  /// The rigidbody on this object or the nearest parent, or null.
  Rigidbody* attachedRigidbody() const;

  // ---- used by the physics queries ----
  struct Shape {
    bool isSphere = false;
    bool empty = true;         ///< no volume: never hit
    Vector3 origin;            ///< frame origin (the object's world position)
    Quaternion rotation;       ///< frame rotation (the object's world rotation)
    bool rotated = false;
    geom::Prism prism;         ///< in frame coordinates (already scaled)
    geom::Sphere sphere;       ///< in world coordinates
    Vector3 min, max;          ///< world bounds
    Vector3 ToFrame(Vector3 world) const { return rotated ? rotation.Inverse() * (world - origin) : world - origin; }
    Vector3 DirToFrame(Vector3 dir) const { return rotated ? rotation.Inverse() * dir : dir; }
    Vector3 FromFrame(Vector3 f) const { return rotated ? origin + rotation * f : origin + f; }
  };
  /// The world shape, rebuilt when the object's transform chain or the shape changed.
  const Shape& shape() const;
  /// The shape when this collider takes part in queries now (enabled, alive, active object), else null.
  const Shape* liveShape() const { return liveShape(World::CurrentOrNull()); }
  const Shape* liveShape(const World* current) const;
  World* world() const { return world_; }
  /// Enabled, alive and on an active object of the current world.
  bool participates() const;

  /// Every collider made and not yet freed (all worlds; callers filter).
  static const std::vector<Collider*>& registry();
  /// The shape may have moved: its world's broadphase refits it before the next query.
  void NoteMoved();

 protected:
  Collider();
  void MarkShapeDirty() {
    dirty_ = true;
    NoteMoved();
  }
  /// Fills the prism (frame coordinates) or the sphere (centre in frame coordinates) for this scale.
  virtual void BuildShape(Vector3 scale, Shape& out) const = 0;

 private:
  struct Local {
    Vector3 position, euler, scale;
  };
  struct Level {
    const void* transform;
    Local local;
  };
  // One walk up the parent chain: whether every level is active, and whether any changed.
  bool CheckChain(bool& changed) const;
  void Rebuild() const;

  World* world_ = nullptr;
  size_t index_ = 0;
  std::weak_ptr<Broadphase> broadphase_;  // the world's; gone with its physics pass
  Broadphase* broadphaseRaw_ = nullptr;
  int proxy_ = -1;
  mutable bool dirty_ = true;
  mutable uint64_t checkedAt_ = ~uint64_t{0};  // transform change count when the chain was last checked
  mutable bool checkedActive_ = false;
  // The chain as last seen; kept inline for the usual shallow hierarchies.
  static constexpr size_t kInlineLevels = 4;
  Level& LevelAt(size_t i) const { return i < kInlineLevels ? near_[i] : deep_[i - kInlineLevels]; }
  mutable std::array<Level, kInlineLevels> near_{};
  mutable std::vector<Level> deep_;
  mutable size_t levels_ = 0;
  mutable Shape shape_;
};

/// A box of `size` around `center` (local units).
class BoxCollider : public Collider {
 public:
  Vector3 size() const { return size_; }
  void SetSize(Vector3 s) { size_ = s; MarkShapeDirty(); }
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c) { center_ = c; MarkShapeDirty(); }

 protected:
  void BuildShape(Vector3 scale, Shape& out) const override;

 private:
  Vector3 size_{1, 1, 1};
  Vector3 center_{};
};

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; MarkShapeDirty(); }
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c) { center_ = c; MarkShapeDirty(); }

 protected:
  void BuildShape(Vector3 scale, Shape& out) const override;

 private:
  float radius_ = 0.5f;
  Vector3 center_{};
};

/// An outline in local xy (any winding, may be concave) extruded over `depth` centred on local z 0.
/// Fewer than three points make an empty collider.
class MeshCollider : public Collider {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  float depth() const { return depth_; }
  void SetOutline(std::vector<Vector2> points, float depth = 1.0f);

 protected:
  void BuildShape(Vector3 scale, Shape& out) const override;

 private:
  std::vector<Vector2> points_;
  float depth_ = 1.0f;
};

/// Marks an object as moved by its transform (no simulation). Non-trigger colliders report
/// collision contacts only when one side has a rigidbody on its object or a parent.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;
  World* world() const { return world_; }
  /// Every rigidbody made and not yet freed (all worlds; callers filter).
  static const std::vector<Rigidbody*>& registry();

 private:
  World* world_ = nullptr;
  size_t index_ = 0;
};

}  // namespace engine
