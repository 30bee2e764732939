#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/World.h"
#include "physics/Broadphase.h"
#include "physics/Collider.h"

namespace engine {

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;      ///< on the collider's surface (for a start overlap: its point nearest the origin)
  float distance = 0;  ///< along the direction from the origin; 0 for a sweep that starts overlapping
  GameObject& gameObject() const { return collider->gameObject(); }
  Transform& transform() const { return collider->transform(); }
};

enum class QueryTriggers { Collide, Ignore };

/// Queries against the colliders of the current world. Only enabled colliders on active
/// objects whose layer is in the mask are found. Results in distance order come with ties
/// broken by creation order, so runs are repeatable.
class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr uint32_t kAllLayers = 0xffffffffu;
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
  static constexpr float kInfinity = geom::kNoHit;

  static constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

  /// The nearest hit along the ray. A ray that starts inside a collider does not hit it.
  static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                           uint32_t layerMask = kDefaultRaycastLayers,
                                           QueryTriggers triggers = QueryTriggers::Collide);
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                           uint32_t layerMask = kDefaultRaycastLayers,
                                           QueryTriggers triggers = QueryTriggers::Collide) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
  }
  /// Every hit along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                            uint32_t layerMask = kDefaultRaycastLayers,
                                            QueryTriggers triggers = QueryTriggers::Collide);
  /// Every collider a sphere touches while moving along the ray, nearest first, including
  /// those it overlaps where it starts (distance 0).
  static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance = kInfinity,
                                               uint32_t layerMask = kDefaultRaycastLayers,
                                               QueryTriggers triggers = QueryTriggers::Collide);
  /// The same queries into a caller's buffer (cleared first), so a query made every frame
  /// allocates nothing once the buffer has grown.
  static void RaycastAll(std::vector<RaycastHit>& out, Vector3 origin, Vector3 direction,
                         float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggers triggers = QueryTriggers::Collide);
  static void SphereCastAll(std::vector<RaycastHit>& out, Vector3 origin, float radius, Vector3 direction,
                            float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                            QueryTriggers triggers = QueryTriggers::Collide);
  /// Colliders overlapping the sphere, in creation order.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, uint32_t layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
  /// Whether two colliders' shapes overlap now (touching counts).
  static bool Overlaps(const Collider& a, const Collider& b);

  /// On (the default), queries and contacts visit only the colliders the world's broadphase
  /// finds near them; off, they test every collider. Both answer the same: the second is the
  /// reference the first is checked against.
  static void UseBroadphase(bool on);
  static bool usingBroadphase();
};

/// The world's contact pass. After each fixed step, overlapping pairs of participating
/// colliders where one is a trigger report OnTriggerEnter/Stay/Exit, and other pairs where
/// one side has a rigidbody report OnCollisionEnter/Stay/Exit, to every behaviour on each
/// side's object (and on its rigidbody's object), given the other collider. Behaviours hear
/// them whether enabled or not, so a contact can switch one on. A pair ends
/// (Exit) when it stops overlapping, when a side is disabled or deactivated, or when a side
/// is destroyed (then only the surviving side hears it). Behaviours on inactive objects
/// hear nothing.
class PhysicsSystem : public WorldModule {
 public:
  explicit PhysicsSystem(World& world);
  ~PhysicsSystem() override;
  /// Runs the contact pass now; the world runs it after every fixed step.
  void UpdateContacts();
  /// Pairs in contact after the last pass.
  size_t contactCount() const;
  /// The world's colliders by place, shared with the colliders (which outlive it at teardown).
  std::shared_ptr<Broadphase> broadphase() const;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
