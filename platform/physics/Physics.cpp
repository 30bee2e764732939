#include "physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr float kParallel = 1 - 1e-5f;

// Entry and exit of the ray through the box grown by `grow`, clipped to [0, maxDist].
bool RayHitsBox(Vector3 lo, Vector3 hi, float grow, Vector3 o, Vector3 d, float maxDist) {
  float t0 = 0, t1 = maxDist;
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
  const float los[3] = {lo.x - grow, lo.y - grow, lo.z - grow}, his[3] = {hi.x + grow, hi.y + grow, hi.z + grow};
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(ds[i]) < 1e-12f) {
      if (os[i] < los[i] || os[i] > his[i]) return false;
      continue;
    }
    float inv = 1.0f / ds[i];
    float a = (los[i] - os[i]) * inv, b = (his[i] - os[i]) * inv;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

template <class F>
void ForEachCandidate(uint32_t mask, QueryTriggers triggers, F&& fn) {
  World* w = World::CurrentOrNull();
  if (!w) return;
  for (Collider* c : Collider::registry()) {
    if (c->world() != w || (triggers == QueryTriggers::Ignore && c->isTrigger)) continue;
    if (!(mask & Physics::LayerBit(c->gameObject().layer))) continue;
    const Collider::Shape* s = c->liveShape(w);
    if (s && !s->empty) fn(*c, *s);
  }
}

float RayShape(const Collider::Shape& s, Vector3 o, Vector3 d) {
  if (s.isSphere) {
    if ((o - s.sphere.center).sqrMagnitude() <= s.sphere.radius * s.sphere.radius) return geom::kNoHit;
    return geom::RaySphereEntry(s.sphere.center, s.sphere.radius, o, d);
  }
  Vector3 of = s.ToFrame(o);
  if (of.z >= s.prism.z0 && of.z <= s.prism.z1 && geom::PointInPolygon(s.prism.poly, {of.x, of.y}))
    return geom::kNoHit;
  return geom::RayPrismEntry(s.prism, of, s.DirToFrame(d));
}

float SweepShape(const Collider::Shape& s, Vector3 o, Vector3 d, float r) {
  if (s.isSphere) return geom::RaySphereEntry(s.sphere.center, s.sphere.radius + r, o, d);
  return geom::SweepSpherePrism(s.prism, s.ToFrame(o), s.DirToFrame(d), r);
}

void SortHits(std::vector<RaycastHit>& hits) {
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
  });
}

bool ValidDirection(Vector3& direction, float maxDistance) {
  if (!(maxDistance >= 0)) return false;
  float len = direction.magnitude();
  if (len < 1e-9f || !std::isfinite(len)) return false;
  direction = direction / len;
  return true;
}

Vector3 Corner(const Collider::Shape& s, Vector2 p, float z) { return s.FromFrame({p.x, p.y, z}); }

bool PrismsOverlap(const Collider::Shape& a, const Collider::Shape& b) {
  Vector3 za = a.rotated ? a.rotation * Vector3::forward() : Vector3::forward();
  Vector3 zb = b.rotated ? b.rotation * Vector3::forward() : Vector3::forward();
  if (std::fabs(Vector3::Dot(za, zb)) >= kParallel) {
    // Same extrusion axis: compare outlines in a's frame.
    geom::Prism bb;
    bb.poly.reserve(b.prism.poly.size());
    for (Vector2 p : b.prism.poly) {
      Vector3 f = a.ToFrame(Corner(b, p, 0));
      bb.poly.push_back({f.x, f.y});
    }
    bb.z0 = a.ToFrame(b.FromFrame({0, 0, b.prism.z0})).z;
    bb.z1 = a.ToFrame(b.FromFrame({0, 0, b.prism.z1})).z;
    if (bb.z0 > bb.z1) std::swap(bb.z0, bb.z1);
    return geom::PrismsOverlapSameAxis(a.prism, bb);
  }
  std::vector<Vector3> ca, cb, edges;
  auto collect = [&edges](const Collider::Shape& s, std::vector<Vector3>& corners) {
    const auto& poly = s.prism.poly;
    for (Vector2 p : poly)
      for (float z : {s.prism.z0, s.prism.z1}) corners.push_back(Corner(s, p, z));
    edges.push_back(s.rotated ? s.rotation * Vector3::forward() : Vector3::forward());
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
    return geom::SqrDistanceToPrism(pr.prism, pr.ToFrame(sph.sphere.center)) <= r * r;
  }
  return PrismsOverlap(a, b);
}

bool BoxesTouch(const Collider::Shape& a, const Collider::Shape& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

}  // namespace

// ---------------------------------------------------------------- queries

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                           QueryTriggers triggers) {
  std::optional<RaycastHit> best;
  if (!ValidDirection(direction, maxDistance)) return best;
  ForEachCandidate(layerMask, triggers, [&](Collider& c, const Collider::Shape& s) {
    float limit = best ? best->distance : maxDistance;
    if (!RayHitsBox(s.min, s.max, 0, origin, direction, limit)) return;
    float t = RayShape(s, origin, direction);
    if (t == geom::kNoHit || t > limit) return;
    if (best && t == best->distance && c.GetInstanceID() > best->collider->GetInstanceID()) return;
    best = RaycastHit{&c, origin + direction * t, t};
  });
  return best;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  if (!ValidDirection(direction, maxDistance)) return hits;
  ForEachCandidate(layerMask, triggers, [&](Collider& c, const Collider::Shape& s) {
    if (!RayHitsBox(s.min, s.max, 0, origin, direction, maxDistance)) return;
    float t = RayShape(s, origin, direction);
    if (t != geom::kNoHit && t <= maxDistance) hits.push_back({&c, origin + direction * t, t});
  });
  SortHits(hits);
  return hits;
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               uint32_t layerMask, QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  if (!(radius >= 0) || !ValidDirection(direction, maxDistance)) return hits;
  ForEachCandidate(layerMask, triggers, [&](Collider& c, const Collider::Shape& s) {
    if (!RayHitsBox(s.min, s.max, radius, origin, direction, maxDistance)) return;
    float t = SweepShape(s, origin, direction, radius);
    if (t != geom::kNoHit && t <= maxDistance) hits.push_back({&c, c.ClosestPoint(origin + direction * t), t});
  });
  SortHits(hits);
  return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
  std::vector<Collider*> out;
  if (!(radius >= 0)) return out;
  Collider::Shape probe;
  probe.isSphere = true;
  probe.empty = false;
  probe.sphere = {center, radius};
  Vector3 r{radius, radius, radius};
  probe.min = center - r;
  probe.max = center + r;
  ForEachCandidate(layerMask, triggers, [&](Collider& c, const Collider::Shape& s) {
    if (BoxesTouch(probe, s) && ShapesOverlap(probe, s)) out.push_back(&c);
  });
  std::sort(out.begin(), out.end(),
            [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  return out;
}

bool Physics::Overlaps(const Collider& a, const Collider& b) {
  const auto& sa = a.shape();
  const auto& sb = b.shape();
  return BoxesTouch(sa, sb) && ShapesOverlap(sa, sb);
}

// ---------------------------------------------------------------- contacts

struct PhysicsSystem::State {
  World* world = nullptr;
  struct Contact {
    Ref<Collider> a, b;
    bool trigger = false;
  };
  using Key = std::pair<uint64_t, uint64_t>;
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
    if (!self || !other) return;
    GameObject& go = self->gameObject();
    if (go.destroyPending() || !go.activeInHierarchy()) return;
    std::vector<Ref<Behaviour>> targets;
    auto collect = [&targets](GameObject& g) {
      for (auto* b : g.GetComponents<Behaviour>())
        if (!dynamic_cast<Collider*>(b)) targets.emplace_back(b);
    };
    collect(go);
    if (Rigidbody* rb = self->attachedRigidbody(); rb && &rb->gameObject() != &go) collect(rb->gameObject());
    for (auto& ref : targets) {
      Behaviour* b = ref.get();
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
        Log::Error("contact hook of \"" + b->name() + "\" failed: " + e.what());
      }
    }
  }

  void Run() {
    struct Entry {
      Collider* c;
      const Collider::Shape* s;
      bool trigger;
      mutable int body;  // has a rigidbody: -1 until asked
      bool HasBody() const {
        if (body < 0) body = c->attachedRigidbody() ? 1 : 0;
        return body == 1;
      }
    };
    std::vector<Entry> list;
    for (Collider* c : Collider::registry()) {
      const auto* s = c->liveShape(world);
      if (!s || s->empty) continue;
      list.push_back({c, s, c->isTrigger, -1});
    }
    // Sweep and prune along x.
    std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.s->min.x < b.s->min.x; });
    std::map<Key, Contact> now;
    for (size_t i = 0; i < list.size(); ++i) {
      const Entry& a = list[i];
      for (size_t j = i + 1; j < list.size() && list[j].s->min.x <= a.s->max.x; ++j) {
        const Entry& b = list[j];
        bool trigger = a.trigger || b.trigger;
        if (!BoxesTouch(*a.s, *b.s)) continue;
        if (&a.c->gameObject() == &b.c->gameObject()) continue;
        if (!trigger && !a.HasBody() && !b.HasBody()) continue;
        if (!ShapesOverlap(*a.s, *b.s)) continue;
        Collider* x = a.c;
        Collider* y = b.c;
        if (x->GetInstanceID() > y->GetInstanceID()) std::swap(x, y);
        now[{x->GetInstanceID(), y->GetInstanceID()}] = Contact{x, y, trigger};
      }
    }
    std::vector<Note> exits, enters, stays;
    auto both = [](std::vector<Note>& out, Kind k, const Contact& c) {
      out.push_back({k, c.trigger, c.a, c.b});
      out.push_back({k, c.trigger, c.b, c.a});
    };
    for (auto& [key, c] : contacts) {
      auto it = now.find(key);
      if (it == now.end() || it->second.trigger != c.trigger) both(exits, Kind::Exit, c);
    }
    for (auto& [key, c] : now) {
      auto it = contacts.find(key);
      both(it == contacts.end() || it->second.trigger != c.trigger ? enters : stays,
           it == contacts.end() || it->second.trigger != c.trigger ? Kind::Enter : Kind::Stay, c);
    }
    contacts = std::move(now);
    for (auto* group : {&exits, &enters, &stays})
      for (auto& n : *group) Deliver(n);
  }

  void OnDestroyed(Object& o) {
    auto* dying = dynamic_cast<Collider*>(&o);
    if (!dying || contacts.empty()) return;
    std::vector<Note> exits;
    for (auto it = contacts.begin(); it != contacts.end();) {
      if (it->second.a.get() == dying || it->second.b.get() == dying) {
        Collider* other = it->second.a.get() == dying ? it->second.b.get() : it->second.a.get();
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

}  // namespace engine
