// The broadphase must answer every query exactly as testing every collider does, however
// the scene has moved, toggled, reshaped, reparented and destroyed its colliders since.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "physics/Collider.h"
#include "physics/Physics.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Reset by the test between two contact passes, so that only changes of the second pass are
// counted.
int g_changes = 0;  // contact enters and exits heard

// Counts enters and exits but leaves out stays. A count of zero after a pass means that no
// collider with a counter was told of a pair beginning or ending.
class ChangeCounter : public Behaviour {
 public:
  void OnTriggerEnter(Collider&) override { ++g_changes; }
  void OnTriggerExit(Collider&) override { ++g_changes; }
  void OnCollisionEnter(Collider&) override { ++g_changes; }
  void OnCollisionExit(Collider&) override { ++g_changes; }
};

// Compares bit for bit, without a tolerance, because both ways of querying must arrive at the same
// floats. Even 0 and -0 count as different.
bool Same(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Builds and keeps changing a random scene, and asks each query twice, once with the broadphase
// and once without. The list of groups has to be filled before Mutate is called, since some of its
// changes pick a group without checking that there is one.
class BroadphaseTest : public testing_support::WorldFixture {
 protected:
  void TearDown() override {
    // The switch is global and a failed assertion can leave a test while it is off, so it is
    // turned on again here for the tests that follow.
    Physics::UseBroadphase(true);
    WorldFixture::TearDown();
  }

  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
  // Gives 0 to n - 1, so n must be at least 1.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  bool Chance(float p) { return Uniform(0, 1) < p; }
  Vector3 Point(float r, float rz) { return {Uniform(-r, r), Uniform(-r, r), Uniform(-rz, rz)}; }
  // A third of the rotations are none at all, a third turn about z only and the rest turn freely,
  // so that aligned and tilted shapes both occur often.
  Vector3 Euler() {
    switch (Pick(3)) {
      case 0: return {};
      case 1: return {0, 0, Uniform(0, 360)};
      default: return {Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)};
    }
  }

  // Adds a collider of random shape, place, layer and scale, in about half the cases under one of
  // the groups, so that it also changes when the group does.
  Collider* MakeCollider() {
    Transform* parent = groups.empty() || Chance(0.5f) ? nullptr : groups[static_cast<size_t>(Pick(static_cast<int>(groups.size())))];
    auto* go = GameObject::Create("c" + std::to_string(made++), parent);
    go->layer = Pick(5);
    go->transform().SetLocalPosition(Point(9, 2));
    go->transform().SetLocalEulerAngles(Euler());
    if (Chance(0.3f)) go->transform().SetLocalScale({Uniform(0.5f, 2), Uniform(0.5f, 2), Uniform(0.5f, 2)});
    go->AddComponent<ChangeCounter>();
    // Solid pairs make contact only if a Rigidbody is involved, so a few objects need one for
    // collisions to occur beside the triggers.
    if (Chance(0.1f)) go->AddComponent<Rigidbody>();
    Collider* c = nullptr;
    switch (Pick(3)) {
      case 0: {
        auto* b = go->AddComponent<BoxCollider>();
        b->SetSize({Uniform(0.2f, 3), Uniform(0.2f, 3), Uniform(0.2f, 3)});
        c = b;
        break;
      }
      case 1: {
        auto* s = go->AddComponent<SphereCollider>();
        s->SetRadius(Uniform(0.1f, 1.5f));
        c = s;
        break;
      }
      default: {
        auto* m = go->AddComponent<MeshCollider>();
        std::vector<Vector2> outline;
        const int n = 3 + Pick(4);
        for (int i = 0; i < n; ++i) {
          // The corners sit at equal angles with random distances from the centre: four corners
          // lie at 0, 90, 180 and 270 degrees. The outline can be dented but never crosses itself.
          const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n), r = Uniform(0.3f, 1.5f);
          outline.push_back({r * std::cos(a), r * std::sin(a)});
        }
        m->SetOutline(outline, Uniform(0.2f, 2));
        c = m;
      }
    }
    c->isTrigger = Chance(0.2f);
    return c;
  }

  // Makes one random change to the scene, and sometimes adds a collider first. Nothing is stepped
  // here, so queries that follow see the change before any frame has run.
  void Mutate() {
    std::vector<Collider*> live;
    // The registry is wider than this test's needs, so colliders of other worlds and those already
    // waiting to be destroyed are filtered out.
    for (Collider* c : Collider::registry())
      if (c->world() == world.get() && c->alive() && !c->gameObject().destroyPending()) live.push_back(c);
    // Destroys thin the scene out, so below 60 live colliders each call adds one; above that only
    // about three in ten do. The new one is not in the list and is first changed by a later call.
    if (live.size() < 60 || Chance(0.3f)) MakeCollider();
    if (live.empty()) return;
    Collider* c = live[static_cast<size_t>(Pick(static_cast<int>(live.size())))];
    Transform& t = c->transform();
    // Values 0 to 9 change the chosen collider; 10 and 11 both land in the default case and change
    // a whole group.
    switch (Pick(12)) {
      case 0: t.SetLocalPosition(t.localPosition() + Point(1.5f, 0.5f)); break;
      case 1: t.SetLocalEulerAngles(Euler()); break;
      case 2: t.SetLocalScale({Uniform(0.3f, 2.5f), Uniform(0.3f, 2.5f), Uniform(0.3f, 2.5f)}); break;
      case 3: c->SetEnabled(!c->enabled()); break;
      case 4: c->gameObject().SetActive(!c->gameObject().activeSelf()); break;
      case 5:
        // Boxes get a new size and spheres a new centre; a mesh collider is left as it is.
        if (auto* b = dynamic_cast<BoxCollider*>(c)) b->SetSize({Uniform(0.1f, 4), Uniform(0.1f, 4), Uniform(0.1f, 4)});
        if (auto* s = dynamic_cast<SphereCollider*>(c)) s->SetCenter(Point(1, 1));
        break;
      // Takes either the whole object or just its collider. The cast gives both branches of the
      // condition the common type Object*. The destroy takes effect in the world's next step.
      case 6: Destroy(Chance(0.5f) ? static_cast<Object*>(&c->gameObject()) : c); break;
      case 7: {
        Transform* to = groups.empty() || Chance(0.3f) ? nullptr : groups[static_cast<size_t>(Pick(static_cast<int>(groups.size())))];
        t.SetParent(to, Chance(0.5f));
        break;
      }
      case 8: c->isTrigger = !c->isTrigger; break;
      case 9: c->gameObject().layer = Pick(5); break;
      default: {
        // A group moves, turns, scales or toggles everything under it.
        Transform& g = *groups[static_cast<size_t>(Pick(static_cast<int>(groups.size())))];
        switch (Pick(4)) {
          case 0: g.SetLocalPosition(Point(4, 1)); break;
          case 1: g.SetLocalEulerAngles(Euler()); break;
          case 2: g.SetLocalScale({Uniform(0.5f, 2), Uniform(0.5f, 2), 1}); break;
          default: g.gameObject().SetActive(!g.gameObject().activeSelf());
        }
      }
    }
  }

  // Layers in this scene run from 0 to 4, so a value below 32 is any subset of their five bits,
  // including the empty mask that matches nothing.
  uint32_t Mask() {
    switch (Pick(3)) {
      case 0: return Physics::kAllLayers;
      case 1: return Physics::kDefaultRaycastLayers;
      default: return static_cast<uint32_t>(Pick(32));
    }
  }

  // Runs one random query both ways and compares; returns a description of a difference.
  std::string CompareOneQuery() {
    // All random values are drawn before the two runs. Drawing them inside the lambda would
    // advance the generator and give the second run another query.
    const Vector3 o = Point(12, 4);
    Vector3 d = Chance(0.3f) ? Vector3{0, 0, 1} : Point(1, 1);
    if (Chance(0.2f)) d = {Uniform(-1, 1), Uniform(-1, 1), 0};
    const float maxDistance = Chance(0.3f) ? Physics::kInfinity : Uniform(0, 25);
    const uint32_t mask = Mask();
    const QueryTriggers triggers = Chance(0.5f) ? QueryTriggers::Collide : QueryTriggers::Ignore;
    const float radius = Uniform(0, 1.5f);
    const int kind = Pick(4);
    auto run = [&](bool broad) {
      Physics::UseBroadphase(broad);
      std::vector<RaycastHit> hits;
      std::vector<Collider*> found;
      if (kind == 0) {
        if (auto h = Physics::Raycast(o, d, maxDistance, mask, triggers)) hits.push_back(*h);
      } else if (kind == 1) {
        hits = Physics::RaycastAll(o, d, maxDistance, mask, triggers);
      } else if (kind == 2) {
        hits = Physics::SphereCastAll(o, radius, d, maxDistance, mask, triggers);
      } else {
        found = Physics::OverlapSphere(o, radius * 3, mask, triggers);
      }
      // For the kinds that return hits, the colliders are collected in hit order, so the
      // comparison below also catches a different order.
      for (auto& h : hits) found.push_back(h.collider);
      return std::make_pair(hits, found);
    };
    // The run without the broadphase comes first and serves as the reference.
    auto [refHits, refFound] = run(false);
    auto [hits, found] = run(true);
    ++queries;
    // Counts the queries that found something; the test uses it to reject a scene where nearly all
    // answers are empty and agree for no good reason.
    if (!refFound.empty()) ++answered;
    std::string what = "query kind " + std::to_string(kind) + " #" + std::to_string(queries);
    if (found != refFound) return what + ": other colliders";
    // Equal collider lists mean equally many hits, so one index serves both. An overlap query has
    // no hits and skips the loop.
    for (size_t i = 0; i < hits.size(); ++i)
      if (hits[i].distance != refHits[i].distance || !Same(hits[i].point, refHits[i].point))
        return what + ": other distance or point";
    return {};
  }

  // The fixed seed repeats the same sequence in each run with the same standard library, so a
  // reported round and query number can be found again.
  std::mt19937 rng{20260301};
  std::vector<Transform*> groups;
  int made = 0;
  int queries = 0, answered = 0;
};

TEST_F(BroadphaseTest, EveryQueryAndContactPassAnswersAsTestingEveryCollider) {
  for (int i = 0; i < 4; ++i) {
    auto* g = GameObject::Create("group" + std::to_string(i));
    g->transform().SetLocalPosition(Point(5, 1));
    groups.push_back(&g->transform());
  }
  for (int i = 0; i < 80; ++i) MakeCollider();
  auto& physics = world->Module<PhysicsSystem>();

  for (int round = 0; round < 150; ++round) {
    // Several changes pile up without a step in between, so the broadphase has to take them all in
    // when the first query arrives.
    for (int m = 0; m < 6; ++m) Mutate();
    for (int q = 0; q < 20; ++q) {
      std::string diff = CompareOneQuery();
      ASSERT_TRUE(diff.empty()) << diff << " in round " << round;
    }
    // A pass testing every pair right after the broadphase's finds the same pairs: every
    // pair is a stay, nothing enters or ends.
    Physics::UseBroadphase(true);
    physics.UpdateContacts();
    const size_t pairs = physics.contactCount();
    g_changes = 0;
    Physics::UseBroadphase(false);
    physics.UpdateContacts();
    ASSERT_EQ(g_changes, 0) << "round " << round;
    ASSERT_EQ(physics.contactCount(), pairs);
    Physics::UseBroadphase(true);
    world->Step();  // destroys take effect; the fixed step runs the broadphase's pass
  }
  // The scene is busy enough for the comparison to mean something.
  EXPECT_GT(answered, queries / 3);
  EXPECT_GT(physics.contactCount(), 0u);
}

}  // namespace
