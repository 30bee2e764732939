/*
 * Answers spatial queries against the current world's colliders and tracks which of them are in
 * contact. Queries narrow down in stages: broadphase or full registry, then Candidate's filters,
 * then bounding boxes, then the exact shape test, with ties settled by instance ID so that
 * visiting order can't show. The contact pass builds a fresh map of touching pairs, compares it
 * with the map kept from the pass before, and turns the differences into enter, stay and exit
 * calls on behaviours. World hooks run that pass at the fixed step and drop a collider's pairs
 * when it is destroyed.
 */
#include "physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Cosine above which two extrusion axes count as parallel, an angle of roughly a quarter of a
// degree.
constexpr float kParallel = 1 - 1e-5f;

// Entry and exit of the ray through the box grown by `grow`, clipped to [0, maxDist].
bool RayHitsBox(Vector3 lo, Vector3 hi, float grow, Vector3 o, Vector3 d, float maxDist) {
  float t0 = 0, t1 = maxDist;
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
  const float los[3] = {lo.x - grow, lo.y - grow, lo.z - grow}, his[3] = {hi.x + grow, hi.y + grow, hi.z + grow};
  for (int i = 0; i < 3; ++i) {
    // A ray running along this pair of faces never crosses them, so dividing is pointless: it
    // either stays between them for its whole length or misses the box.
    if (std::fabs(ds[i]) < 1e-12f) {
      if (os[i] < los[i] || os[i] > his[i]) return false;
      continue;
    }
    float inv = 1.0f / ds[i];
    // Distances at which the ray crosses the two faces. For faces at 2 and 4 and an origin at 0,
    // direction 1 gives 2 and 4; direction -1 gives -4 and -2 after the swap, which pulls t1 below
    // t0 and reports a miss.
    float a = (los[i] - os[i]) * inv, b = (his[i] - os[i]) * inv;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

bool g_useBroadphase = true;

// Room the nearest-hit search leaves a shape whose box entry lies just past the best hit, so
// which collider wins never depends on the order they are met in.
constexpr float kNearSlack = 1e-3f;

// The collider's shape when the query may find it: in the world, trigger and layer as asked.
const Collider::Shape* Candidate(const Collider& c, const World* w, uint32_t mask, QueryTriggers triggers) {
  if (c.world() != w || (triggers == QueryTriggers::Ignore && c.isTrigger)) return nullptr;
  // LayerBit is 0 for a layer outside 0 to 31, so an object on such a layer is not found even with
  // a full mask.
  if (!(mask & Physics::LayerBit(c.gameObject().layer))) return nullptr;
  const Collider::Shape* s = c.liveShape(w);
  return s && !s->empty ? s : nullptr;
}

// The world's broadphase brought up to date, or null when every collider is to be tested.
Broadphase* Synced(World& w) {
  if (!g_useBroadphase) return nullptr;
  auto* ps = w.FindModule<PhysicsSystem>();
  if (!ps) return nullptr;  // no collider was ever made here
  Broadphase* bp = ps->broadphase().get();
  bp->Sync();
  return bp;
}

// Visits the colliders a ray (grown by `grow`) may meet: fn(collider) returns the limit to go on with.
template <class F>
void ForEachOnRay(World& w, Vector3 o, Vector3 d, float grow, float limit, F&& fn) {
  if (Broadphase* bp = Synced(w)) {
    bp->QueryRay(o, d, grow, limit, fn);
    return;
  }
  // The registry also holds colliders of other worlds, so fn has to filter them itself, as the
  // callers do through Candidate. The limit fn returns is of no use here, since everything is
  // visited anyway.
  for (Collider* c : Collider::registry()) fn(*c);
}

template <class F>
void ForEachInBox(World& w, Vector3 min, Vector3 max, F&& fn) {
  // Same contract as ForEachOnRay: fn may be handed colliders that don't qualify and must do the
  // exact tests.
  if (Broadphase* bp = Synced(w)) {
    bp->QueryBox(min, max, fn);
    return;
  }
  for (Collider* c : Collider::registry()) fn(*c);
}

float RayShape(const Collider::Shape& s, Vector3 o, Vector3 d) {
  if (s.isSphere) {
    // A start inside the sphere or right on its surface is no hit. The prism branch below applies
    // the same rule, with the end faces counted as inside.
    if ((o - s.sphere.center).sqrMagnitude() <= s.sphere.radius * s.sphere.radius) return geom::kNoHit;
    return geom::RaySphereEntry(s.sphere.center, s.sphere.radius, o, d);
  }
  Vector3 of = s.ToFrame(o);
  if (of.z >= s.prism.z0 && of.z <= s.prism.z1 && geom::PointInPolygon(s.prism.poly, {of.x, of.y}))
    return geom::kNoHit;
  // The distance found in the prism's own frame is used by callers as a world distance, so ToFrame
  // and DirToFrame must keep lengths.
  return geom::RayPrismEntry(s.prism, of, s.DirToFrame(d));
}

float SweepShape(const Collider::Shape& s, Vector3 o, Vector3 d, float r) {
  // Sweeping a sphere against a sphere is the same as casting a ray against one whose radius is
  // the sum of both: radii 2 and 0.5 make a ray test against 2.5. Unlike RayShape, this has no
  // early way out for a start inside.
  if (s.isSphere) return geom::RaySphereEntry(s.sphere.center, s.sphere.radius + r, o, d);
  return geom::SweepSpherePrism(s.prism, s.ToFrame(o), s.DirToFrame(d), r);
}

void SortHits(std::vector<RaycastHit>& hits) {
  // std::sort doesn't keep the order of equal elements, so equal distances need the instance ID to
  // give a repeatable result.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
  });
}

bool ValidDirection(Vector3& direction, float maxDistance) {
  // Written as a negation so that NaN is refused along with negative distances.
  if (!(maxDistance >= 0)) return false;
  float len = direction.magnitude();
  if (len < 1e-9f || !std::isfinite(len)) return false;
  // Normalised in place for the caller, so that hit distances are in world units: (0, 0, 5)
  // becomes (0, 0, 1). The length check above keeps a zero, NaN or infinite vector from reaching
  // this division.
  direction = direction / len;
  return true;
}

Vector3 Corner(const Collider::Shape& s, Vector2 p, float z) { return s.FromFrame({p.x, p.y, z}); }

bool PrismsOverlap(const Collider::Shape& a, const Collider::Shape& b) {
  Vector3 za = a.rotated ? a.rotation * Vector3::forward() : Vector3::forward();
  Vector3 zb = b.rotated ? b.rotation * Vector3::forward() : Vector3::forward();
  // The absolute value lets axes pointing in opposite directions count as the same axis.
  if (std::fabs(Vector3::Dot(za, zb)) >= kParallel) {
    // Same extrusion axis: compare outlines in a's frame.
    geom::Prism bb;
    bb.poly.reserve(b.prism.poly.size());
    for (Vector2 p : b.prism.poly) {
      // Along a shared axis the z of a corner has no bearing on its x and y in a's frame, so 0
      // serves as well as either end.
      Vector3 f = a.ToFrame(Corner(b, p, 0));
      bb.poly.push_back({f.x, f.y});
    }
    bb.z0 = a.ToFrame(b.FromFrame({0, 0, b.prism.z0})).z;
    bb.z1 = a.ToFrame(b.FromFrame({0, 0, b.prism.z1})).z;
    // When b faces the other way its ends come out reversed, for example 0 and -2 for a prism from
    // 0 to 2, and the range has to be put back in order.
    if (bb.z0 > bb.z1) std::swap(bb.z0, bb.z1);
    return geom::PrismsOverlapSameAxis(a.prism, bb);
  }
  std::vector<Vector3> ca, cb, edges;
  // Gathers what ConvexOverlap needs in world space: both end outlines as corners, and each edge
  // direction once, since the two ends share theirs. A four-sided outline yields 8 corners and 5
  // directions, the fifth being the extrusion axis.
  auto collect = [&edges](const Collider::Shape& s, std::vector<Vector3>& corners) {
    const auto& poly = s.prism.poly;
    for (Vector2 p : poly)
      for (float z : {s.prism.z0, s.prism.z1}) corners.push_back(Corner(s, p, z));
    edges.push_back(s.rotated ? s.rotation * Vector3::forward() : Vector3::forward());
    // j trails i and starts at the last corner, so the edge that closes the outline is included.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
      Vector2 e = poly[i] - poly[j];
      Vector3 e3{e.x, e.y, 0};
      edges.push_back(s.rotated ? s.rotation * e3 : e3);
    }
  };
  collect(a, ca);
  collect(b, cb);
  return geom::ConvexOverlap(ca, cb, edges);
}

bool ShapesOverlap(const Collider::Shape& a, const Collider::Shape& b) {
  if (a.empty || b.empty) return false;
  if (a.isSphere && b.isSphere) {
    float r = a.sphere.radius + b.sphere.radius;
    return (a.sphere.center - b.sphere.center).sqrMagnitude() <= r * r;
  }
  if (a.isSphere || b.isSphere) {
    const auto& sph = a.isSphere ? a : b;
    const auto& pr = a.isSphere ? b : a;
    float r = sph.sphere.radius;
    // Compared as squares, which saves a root; a sphere that just touches the prism counts as
    // overlapping.
    return geom::SqrDistanceToPrism(pr.prism, pr.ToFrame(sph.sphere.center)) <= r * r;
  }
  return PrismsOverlap(a, b);
}

bool BoxesTouch(const Collider::Shape& a, const Collider::Shape& b) {
  // Two boxes touch when their ranges meet on all three axes. Equal bounds count, matching the
  // shape tests, so this never rejects a pair that only touches.
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

}  // namespace

// ---------------------------------------------------------------- queries

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                           QueryTriggers triggers) {
  std::optional<RaycastHit> best;
  World* w = World::CurrentOrNull();
  if (!w || !ValidDirection(direction, maxDistance)) return best;
  ForEachOnRay(*w, origin, direction, 0, maxDistance, [&](Collider& c) {
    const Collider::Shape* s = Candidate(c, w, layerMask, triggers);
    // The box test proper, then a cheaper way out for shapes that can't come before the best.
    if (s && RayHitsBox(s->min, s->max, 0, origin, direction, maxDistance) &&
        (!best || RayHitsBox(s->min, s->max, kNearSlack, origin, direction, best->distance))) {
      float t = RayShape(*s, origin, direction);
      // The default maxDistance is kNoHit itself, so a miss would pass the distance comparison and
      // has to be ruled out first. At equal distance the lower instance ID wins, whichever
      // collider is met first.
      if (t != geom::kNoHit && t <= maxDistance &&
          (!best || t < best->distance ||
           (t == best->distance && c.GetInstanceID() < best->collider->GetInstanceID())))
        best = RaycastHit{&c, origin + direction * t, t};
    }
    // Handing back the best distance so far lets the broadphase skip what lies beyond it: after a
    // hit at 5, only the first 5 units still matter.
    return best ? best->distance : maxDistance;
  });
  return best;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  RaycastAll(hits, origin, direction, maxDistance, layerMask, triggers);
  return hits;
}

void Physics::RaycastAll(std::vector<RaycastHit>& hits, Vector3 origin, Vector3 direction, float maxDistance,
                         uint32_t layerMask, QueryTriggers triggers) {
  // Cleared before the checks, so a refused query leaves an empty list rather than the results of
  // the last one.
  hits.clear();
  World* w = World::CurrentOrNull();
  if (!w || !ValidDirection(direction, maxDistance)) return;
  ForEachOnRay(*w, origin, direction, 0, maxDistance, [&](Collider& c) {
    const Collider::Shape* s = Candidate(c, w, layerMask, triggers);
    if (s && RayHitsBox(s->min, s->max, 0, origin, direction, maxDistance)) {
      float t = RayShape(*s, origin, direction);
      if (t != geom::kNoHit && t <= maxDistance) hits.push_back({&c, origin + direction * t, t});
    }
    return maxDistance;
  });
  SortHits(hits);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               uint32_t layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  SphereCastAll(hits, origin, radius, direction, maxDistance, layerMask, triggers);
  return hits;
}

void Physics::SphereCastAll(std::vector<RaycastHit>& hits, Vector3 origin, float radius, Vector3 direction,
                            float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
  hits.clear();
  World* w = World::CurrentOrNull();
  if (!w || !(radius >= 0) || !ValidDirection(direction, maxDistance)) return;
  // Both the broadphase search and the box test are grown by the radius, as the sphere can touch a
  // collider its centre line passes by.
  ForEachOnRay(*w, origin, direction, radius, maxDistance, [&](Collider& c) {
    const Collider::Shape* s = Candidate(c, w, layerMask, triggers);
    if (s && RayHitsBox(s->min, s->max, radius, origin, direction, maxDistance)) {
      float t = SweepShape(*s, origin, direction, radius);
      // The sphere's centre at distance t is not on the collider, so the reported point is the
      // collider's closest point to that centre.
      if (t != geom::kNoHit && t <= maxDistance) hits.push_back({&c, c.ClosestPoint(origin + direction * t), t});
    }
    return maxDistance;
  });
  SortHits(hits);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
  std::vector<Collider*> out;
  World* w = World::CurrentOrNull();
  if (!w || !(radius >= 0)) return out;
  // The sphere is dressed up as a collider shape so that the pair tests used for contacts serve
  // here too. It needs its own bounds for BoxesTouch, and must not be marked empty or
  // ShapesOverlap would refuse it.
  Collider::Shape probe;
  probe.isSphere = true;
  probe.empty = false;
  probe.sphere = {center, radius};
  Vector3 r{radius, radius, radius};
  probe.min = center - r;
  probe.max = center + r;
  ForEachInBox(*w, probe.min, probe.max, [&](Collider& c) {
    const Collider::Shape* s = Candidate(c, w, layerMask, triggers);
    if (s && BoxesTouch(probe, *s) && ShapesOverlap(probe, *s)) out.push_back(&c);
  });
  std::sort(out.begin(), out.end(),
            [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  return out;
}

bool Physics::Overlaps(const Collider& a, const Collider& b) {
  // Only geometry is compared: layers, triggers and worlds play no part.
  const auto& sa = a.shape();
  const auto& sb = b.shape();
  return BoxesTouch(sa, sb) && ShapesOverlap(sa, sb);
}

// One switch for the whole process, so it affects every world's queries and contact passes.
void Physics::UseBroadphase(bool on) { g_useBroadphase = on; }
bool Physics::usingBroadphase() { return g_useBroadphase; }

// ---------------------------------------------------------------- contacts

struct PhysicsSystem::State {
  World* world = nullptr;
  Broadphase broadphase;
  std::vector<Collider*> sources;  // kept between passes so a steady pass allocates nothing
  struct Contact {
    // Held as Refs because a collider can be destroyed while its pair is still recorded; get()
    // must be checked before use.
    Ref<Collider> a, b;
    bool trigger = false;
  };
  using Key = std::pair<uint64_t, uint64_t>;
  // Pairs in contact after the last pass, keyed with the lower instance ID first so that each pair
  // has one entry. The map's order also makes the order of notifications repeatable.
  std::map<Key, Contact> contacts;

  enum class Kind { Enter, Stay, Exit };
  struct Note {
    Kind kind;
    bool trigger;
    Ref<Collider> self, other;
  };

  static void Deliver(const Note& n) {
    Collider* self = n.self.get();
    Collider* other = n.other.get();
    // A hook that ran earlier in the same pass may have destroyed either side.
    if (!self || !other) return;
    GameObject& go = self->gameObject();
    if (go.destroyPending() || !go.activeInHierarchy()) return;
    // The listeners are gathered before any is called, since a hook may add, remove or destroy
    // components. Refs let the loop below notice those that are gone.
    std::vector<Ref<Behaviour>> targets;
    auto collect = [&targets](GameObject& g) {
      for (auto* b : g.GetComponents<Behaviour>())
        if (!dynamic_cast<Collider*>(b)) targets.emplace_back(b);
    };
    collect(go);
    // A collider on a child object also reports to its rigidbody's object. When both are the same
    // object it is left out, or its behaviours would be called twice.
    if (Rigidbody* rb = self->attachedRigidbody(); rb && &rb->gameObject() != &go) collect(rb->gameObject());
    for (auto& ref : targets) {
      Behaviour* b = ref.get();
      // Looked up again for each listener, because the previous hook may have destroyed the other
      // collider or switched off an object.
      Collider* o = n.other.get();
      if (!b || !o || !b->gameObject().activeInHierarchy()) continue;
      try {
        if (n.trigger) {
          if (n.kind == Kind::Enter) b->OnTriggerEnter(*o);
          else if (n.kind == Kind::Stay) b->OnTriggerStay(*o);
          else b->OnTriggerExit(*o);
        } else {
          if (n.kind == Kind::Enter) b->OnCollisionEnter(*o);
          else if (n.kind == Kind::Stay) b->OnCollisionStay(*o);
          else b->OnCollisionExit(*o);
        }
      } catch (const std::exception& e) {
        // A hook that throws is logged and the remaining listeners are still called.
        Log::Error("contact hook of \"" + b->name() + "\" failed: " + e.what());
      }
    }
  }

  // A pair in contact now: both sides' live shapes overlap, on different objects, and a
  // trigger or a rigidbody is on one side (`bodied` when already known).
  static void Consider(std::map<Key, Contact>& now, Collider* a, const Collider::Shape& sa, Collider* b,
                       const Collider::Shape& sb, bool bodied) {
    bool trigger = a->isTrigger || b->isTrigger;
    // Cheapest test first; the exact overlap test comes last.
    if (!BoxesTouch(sa, sb)) return;
    if (&a->gameObject() == &b->gameObject()) return;
    if (!trigger && !bodied && !a->attachedRigidbody() && !b->attachedRigidbody()) return;
    if (!ShapesOverlap(sa, sb)) return;
    // Ordering by ID makes (7, 3) and (3, 7) the same key, so a pair found from both sides is
    // stored once. The shapes needn't be swapped along, as they are no longer used.
    if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
    now[{a->GetInstanceID(), b->GetInstanceID()}] = Contact{a, b, trigger};
  }

  // Every pair has a trigger or a rigidbody on one side: only those colliders look around.
  void FindWithBroadphase(std::map<Key, Contact>& now) {
    broadphase.Sync();
    sources.clear();
    broadphase.ForEach([this](Collider& c) {
      if (c.isTrigger) sources.push_back(&c);
    });
    // Triggers are already listed, so a rigidbody adds only the solid colliders of its object and
    // everything below it.
    for (Rigidbody* rb : Rigidbody::registry())
      if (rb->world() == world && rb->alive()) CollectColliders(rb->transform());
    // A collider below two nested rigidbodies is listed twice, and two sources can find each
    // other. Either way the pair only overwrites its own entry in the map.
    for (Collider* a : sources) {
      const Collider::Shape* sa = a->liveShape(world);
      if (!sa || sa->empty) continue;
      broadphase.QueryBox(sa->min, sa->max, [&](Collider& b) {
        if (&b == a) return;
        const Collider::Shape* sb = b.liveShape(world);
        if (sb && !sb->empty) Consider(now, a, *sa, &b, *sb, true);
      });
    }
  }

  void CollectColliders(Transform& t) {
    for (const auto& comp : t.gameObject().components())
      if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->world() == world && !c->isTrigger)
        sources.push_back(c);
    for (Transform* child : t.children()) CollectColliders(*child);
  }

  void FindByTestingAll(std::map<Key, Contact>& now) {
    struct Entry {
      Collider* c;
      const Collider::Shape* s;
    };
    std::vector<Entry> list;
    // Nothing is known about rigidbodies on this route, so Consider is told false and looks them
    // up itself.
    for (Collider* c : Collider::registry()) {
      const auto* s = c->liveShape(world);
      if (!s || s->empty) continue;
      list.push_back({c, s});
    }
    // Sweep and prune along x.
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.s->min.x < b.s->min.x; });
    // With the list sorted by min.x, the inner loop can stop at the first box starting past the
    // current one's max.x. For x ranges 0 to 2, 1 to 3 and 5 to 6, the first is paired with the
    // second and stops at the third.
    for (size_t i = 0; i < list.size(); ++i)
      for (size_t j = i + 1; j < list.size() && list[j].s->min.x <= list[i].s->max.x; ++j)
        Consider(now, list[i].c, *list[i].s, list[j].c, *list[j].s, false);
  }

  void Run() {
    std::map<Key, Contact> now;
    if (g_useBroadphase)
      FindWithBroadphase(now);
    else
      FindByTestingAll(now);
    std::vector<Note> exits, enters, stays;
    // Each side is told about the other, so a pair makes two notes.
    auto both = [](std::vector<Note>& out, Kind k, const Contact& c) {
      out.push_back({k, c.trigger, c.a, c.b});
      out.push_back({k, c.trigger, c.b, c.a});
    };
    for (auto& [key, c] : contacts) {
      // A pair that changed between trigger and collision is treated as ended and begun anew: it
      // gets an exit of the old kind and an enter of the new one.
      auto it = now.find(key);
      if (it == now.end() || it->second.trigger != c.trigger) both(exits, Kind::Exit, c);
    }
    for (auto& [key, c] : now) {
      auto it = contacts.find(key);
      both(it == contacts.end() || it->second.trigger != c.trigger ? enters : stays,
           it == contacts.end() || it->second.trigger != c.trigger ? Kind::Enter : Kind::Stay, c);
    }
    // The new state is stored before any hook runs. A hook may destroy a collider, and OnDestroyed
    // then edits `contacts`, while the loop below walks only the local notes.
    contacts = std::move(now);
    for (auto* group : {&exits, &enters, &stays})
      for (auto& n : *group) Deliver(n);
  }

  void OnDestroyed(Object& o) {
    auto* dying = dynamic_cast<Collider*>(&o);
    if (!dying || contacts.empty()) return;
    // Notes are collected and the pairs erased before delivery, as a hook could change the map and
    // invalidate the iterator.
    std::vector<Note> exits;
    for (auto it = contacts.begin(); it != contacts.end();) {
      if (it->second.a.get() == dying || it->second.b.get() == dying) {
        Collider* other = it->second.a.get() == dying ? it->second.b.get() : it->second.a.get();
        // Only the survivor is told, and it is given the dying collider. Deliver drops notes with
        // a dead side, so this relies on Refs to the dying object still resolving while the
        // listener runs.
        if (other) exits.push_back({Kind::Exit, it->second.trigger, Ref<Collider>(other), Ref<Collider>(dying)});
        it = contacts.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& n : exits) Deliver(n);
  }
};

PhysicsSystem::PhysicsSystem(World& world) : state_(std::make_shared<State>()) {
  state_->world = &world;
  // The world's hooks hold the state weakly, so they don't keep it alive and do nothing once it is
  // gone. The lock inside each hook keeps it alive for the length of the call.
  std::weak_ptr<State> weak = state_;
  world.AddPhaseHook(FramePhase::FixedStep, [weak] {
    if (auto s = weak.lock()) s->Run();
  });
  world.AddDestroyListener([weak](Object& o) {
    if (auto s = weak.lock()) s->OnDestroyed(o);
  });
}

PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::UpdateContacts() { state_->Run(); }

size_t PhysicsSystem::contactCount() const { return state_->contacts.size(); }

std::shared_ptr<Broadphase> PhysicsSystem::broadphase() const {
  // Points at the broadphase but shares ownership of the whole State, so a holder can go on using
  // it after the PhysicsSystem itself is destroyed.
  return std::shared_ptr<Broadphase>(state_, &state_->broadphase);
}

}  // namespace engine
