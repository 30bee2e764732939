/*
 * Builds small scenes of box, sphere and mesh colliders and checks what ray casts, sphere sweeps
 * and sphere overlaps report. Queries run right after objects are created or changed, with no
 * world step between, so shapes must follow transforms and sizes immediately. A ray's distance
 * runs to the surface, while a sweep's is how far the sphere's centre travels before contact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "physics/Collider.h"
#include "physics/Physics.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class PhysicsQueryTest : public testing_support::WorldFixture {
 protected:
  // The default size puts faces half a unit either side of pos, so a box at z 5 is met from the
  // front at z 4.5.
  BoxCollider* Box(const char* name, Vector3 pos, Vector3 size = {1, 1, 1}, int layer = 0) {
    auto* go = GameObject::Create(name);
    go->layer = layer;
    go->transform().SetLocalPosition(pos);
    auto* b = go->AddComponent<BoxCollider>();
    b->SetSize(size);
    return b;
  }
  SphereCollider* Ball(const char* name, Vector3 pos, float radius) {
    auto* go = GameObject::Create(name);
    go->transform().SetLocalPosition(pos);
    auto* s = go->AddComponent<SphereCollider>();
    s->SetRadius(radius);
    return s;
  }
  // Keeps the order of the hits, so comparing names checks sorting too.
  static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.gameObject().name);
    return out;
  }
};

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestHitInTheLayerMask) {
  Box("near", {0, 0, 0}, {1, 1, 1}, 3);
  Box("mid", {0, 0, 5});
  Ball("far", {0, 0, 10}, 1);
  Box("aside", {5, 0, 2});

  auto hit = Physics::Raycast({0, 0, -10}, Vector3::forward());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject().name, "near");
  EXPECT_FLOAT_EQ(hit->distance, 9.5f);
  EXPECT_TRUE(Approximately(hit->point, {0, 0, -0.5f}));

  // The direction has length 2 and still works. Masking out layer 3 lets the ray pass near and
  // reach mid.
  hit = Physics::Raycast({0, 0, -10}, {0, 0, 2}, Physics::kInfinity, ~Physics::LayerBit(3));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject().name, "mid");

  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, -10}, Vector3::forward())), (std::vector<std::string>{"near", "mid", "far"}));
  // The hits lie at 9.5, 14.5 and 19, so a limit of 15 drops only the ball, and the limit of 9
  // below drops them all.
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, -10}, Vector3::forward(), 15)), (std::vector<std::string>{"near", "mid"}));
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, Vector3::forward(), 9));
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, Vector3::zero()));
}

TEST_F(PhysicsQueryTest, DisabledInactiveAndIgnoredCollidersAreNeverHit) {
  auto* a = Box("a", {0, 0, 0});
  auto* b = Box("b", {0, 0, 2});
  auto* c = Box("c", {0, 0, 4}, {1, 1, 1}, Physics::kIgnoreRaycastLayer);
  auto* d = Box("d", {0, 0, 6});
  d->isTrigger = true;
  a->SetEnabled(false);
  b->gameObject().SetActive(false);
  // a is disabled, b's object is inactive and c is on a layer the default mask leaves out. d is a
  // trigger, which is hit unless the query ignores triggers.
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, -10}, Vector3::forward())), (std::vector<std::string>{"d"}));
  EXPECT_FALSE(Physics::Raycast({0, 0, -10}, Vector3::forward(), Physics::kInfinity, Physics::kDefaultRaycastLayers,
                                QueryTriggers::Ignore));
  EXPECT_EQ(Physics::Raycast({0, 0, -10}, Vector3::forward(), 100, Physics::kAllLayers)->collider, c);
  // A ray that starts inside a collider does not hit it.
  EXPECT_FALSE(Physics::Raycast({0, 0, 6}, Vector3::forward(), 100, Physics::kAllLayers));
}

TEST_F(PhysicsQueryTest, ShapesFollowTheirTransformsAtOnce) {
  auto* parent = GameObject::Create("parent");
  parent->transform().SetLocalScale({2, 2, 2});
  auto* box = Box("box", {0, 0, 0});
  // Passing false keeps the box's local values, so it takes on the parent's scale.
  box->transform().SetParent(&parent->transform(), false);
  auto hitsAt = [](float x) { return Physics::Raycast({x, 0, -10}, Vector3::forward()).has_value(); };
  EXPECT_TRUE(hitsAt(0.9f));  // scaled by the parent to half-width 1
  EXPECT_FALSE(hitsAt(1.1f));

  parent->transform().SetLocalScale({1, 1, 1});
  box->transform().SetLocalEulerAngles({0, 0, 45});  // a diamond reaching 0.707 along x
  EXPECT_TRUE(hitsAt(0.65f));
  // A point is inside the diamond while |x| + |y| stays below 0.707: 0.65 + 0 is in, 0.65 + 0.2 is
  // out. An upright bounding box would contain both.
  EXPECT_FALSE(Physics::Raycast({0.65f, 0.2f, -10}, Vector3::forward()));

  parent->transform().SetLocalPosition({10, 0, 0});
  EXPECT_FALSE(hitsAt(0));
  EXPECT_TRUE(hitsAt(10));
  box->SetSize({4, 1, 1});
  box->transform().SetLocalEulerAngles({});
  // Four wide around x 10 spans 8 to 12.
  EXPECT_TRUE(hitsAt(11.9f));
  EXPECT_TRUE(Approximately(box->bounds().center, {10, 0, 0}));

  // Nested rotation and scale place the shape where the transform puts the object.
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  parent->transform().SetLocalScale({2, 1, 1});
  box->transform().SetLocalPosition({1, 3, 0});
  EXPECT_TRUE(Approximately(box->bounds().center, box->transform().position()));
  parent->SetActive(false);
  box->transform().SetLocalPosition({0, 0, 0});
  EXPECT_TRUE(Approximately(box->bounds().center, box->transform().position()));  // kept current while inactive
  // The box is centred on x 10 again, so the miss is due to the inactive parent, not to its place.
  EXPECT_FALSE(hitsAt(10));
}

TEST_F(PhysicsQueryTest, MeshColliderIsItsOutlineExtruded) {
  // An L: the notch at the top right is empty.
  auto* go = GameObject::Create("L");
  // The last argument is the depth, centred on z 0, which puts the front face at z -0.5.
  go->AddComponent<MeshCollider>()->SetOutline({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 1);
  auto hitsAt = [](float x, float y) { return Physics::Raycast({x, y, -10}, Vector3::forward()); };
  ASSERT_TRUE(hitsAt(0.5f, 1.5f));
  EXPECT_FLOAT_EQ(hitsAt(0.5f, 1.5f)->distance, 9.5f);
  EXPECT_TRUE(hitsAt(1.5f, 0.5f));
  EXPECT_FALSE(hitsAt(1.5f, 1.5f));
  // Sideways at the notch's height: from the left the upright arm's wall at x 0.
  auto side = Physics::Raycast({-5, 1.5f, 0}, Vector3::right());
  ASSERT_TRUE(side);
  EXPECT_FLOAT_EQ(side->distance, 5);
  auto back = Physics::Raycast({5, 1.5f, 0}, -Vector3::right());
  ASSERT_TRUE(back);
  EXPECT_FLOAT_EQ(back->distance, 4);  // crosses the empty notch, stops at x=1
}

TEST_F(PhysicsQueryTest, SphereSweepListsHitsInDistanceOrderWithStartOverlaps) {
  Box("edge", {0.9f, 0, 10});      // spans x 0.4..1.4: met on its front edge
  Box("ahead", {0, 0, 5});         // face at z 4.5
  Ball("ball", {0, 0.6f, 15}, 0.5f);
  Box("start", {0.8f, 0, 0});      // within 0.5 of the centre at the start
  Box("start2", {-0.8f, 0, 0});
  Ball("wide", {0, 1.5f, 20}, 0.5f);  // passes 1.5 away: missed
  Box("behind", {0, 0, -5});
  Box("ignored", {0, 0, 30}, {1, 1, 1}, Physics::kIgnoreRaycastLayer);

  auto hits = Physics::SphereCastAll({0, 0, 0}, 0.5f, Vector3::forward());
  // Sorted by distance, not by creation. Boxes overlapping at the start count as distance 0 and
  // come first.
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"start", "start2", "ahead", "edge", "ball"}));
  EXPECT_EQ(hits[0].distance, 0);
  // For a start overlap the point is the spot on the box nearest the sphere's centre; this box
  // spans x 0.3 to 1.3.
  EXPECT_TRUE(Approximately(hits[0].point, {0.3f, 0, 0}));
  EXPECT_NEAR(hits[2].distance, 4.0f, 1e-4);
  EXPECT_NEAR(hits[3].distance, 9.2f, 1e-4);  // (9.5 - z)^2 + 0.4^2 = 0.5^2
  // Two radii of 0.5 touch when the centres are 1 apart. With 0.6 of that sideways, 0.8 is left
  // along z: 15 - 0.8.
  EXPECT_NEAR(hits[4].distance, 14.2f, 1e-4);
  EXPECT_TRUE(Approximately(hits[3].point, {0.4f, 0, 9.5f}));

  EXPECT_EQ(Names(Physics::SphereCastAll({0, 0, 0}, 0.5f, Vector3::forward(), 9)),
            (std::vector<std::string>{"start", "start2", "ahead"}));
  EXPECT_EQ(Names(Physics::SphereCastAll({0, 0, 0}, 0.5f, Vector3::forward(), Physics::kInfinity, Physics::kAllLayers))
                .back(),
            "ignored");
}

TEST_F(PhysicsQueryTest, SphereSweepMeetsRotatedAndMeshShapes) {
  auto* diamond = Box("diamond", {0.6f + std::sqrt(0.5f), 0, 5});
  diamond->transform().SetLocalEulerAngles({0, 0, 45});  // left corner at x 0.6
  auto* go = GameObject::Create("tri");
  go->transform().SetLocalPosition({0, 0, 10});
  go->AddComponent<MeshCollider>()->SetOutline({{-3, 0.7f}, {3, 0.7f}, {0, 3}}, 2);  // base 0.2 beyond the radius
  // The shapes come within 0.6 and 0.7 of the path, so a radius of 0.5 passes both and 0.75 meets
  // both.
  EXPECT_TRUE(Physics::SphereCastAll({0, 0, 0}, 0.5f, Vector3::forward()).empty());
  auto hits = Physics::SphereCastAll({0, 0, 0}, 0.75f, Vector3::forward());
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"diamond", "tri"}));
  // sqrt(0.5625 - 0.36) is 0.45, so contact comes at 4.05.
  EXPECT_NEAR(hits[0].distance, 4.5f - std::sqrt(0.75f * 0.75f - 0.6f * 0.6f), 1e-4);
  // The triangle's base is 0.7 up: the sphere meets its front edge at (0.75^2 - 0.7^2) below z 9.
  EXPECT_NEAR(hits[1].distance, 9 - std::sqrt(0.75f * 0.75f - 0.7f * 0.7f), 1e-4);
}

TEST_F(PhysicsQueryTest, OverlapSphereFindsTouchingShapes) {
  Box("box", {1.4f, 0, 0});
  Ball("ball", {0, -1.4f, 0}, 0.5f);
  Box("corner", {1.4f, 1.4f, 0});  // corner at (0.9, 0.9): 1.27 away
  // box and ball are both 0.9 away. The corner at (0.9, 0.9) would lie within a cube of half-size
  // 1, so leaving it out shows that true distance is used.
  auto found = Physics::OverlapSphere({0, 0, 0}, 1);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->gameObject().name, "box");
  EXPECT_EQ(found[1]->gameObject().name, "ball");
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.3f).size(), 3u);
}

}  // namespace
