/*
 * Checks which contact messages colliders send, to whom and in what order. Each object made by the
 * fixture carries a recorder that adds lines such as "zone enter a" to one global log. FixedStep
 * empties the log and runs one physics step, so a comparison afterwards sees the messages of that
 * step alone, order included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "physics/Collider.h"
#include "physics/Physics.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Writes down each message with its own object's name first and the other collider's object last.
// Triggers use enter, stay and exit; solid contacts use hit, press and part, so the two kinds
// cannot be confused in the log.
class ContactRecorder : public Behaviour {
 public:
  void OnTriggerEnter(Collider& o) override { Note("enter", o); }
  void OnTriggerStay(Collider& o) override { Note("stay", o); }
  void OnTriggerExit(Collider& o) override { Note("exit", o); }
  void OnCollisionEnter(Collider& o) override { Note("hit", o); }
  void OnCollisionStay(Collider& o) override { Note("press", o); }
  void OnCollisionExit(Collider& o) override { Note("part", o); }

 private:
  void Note(const char* what, Collider& o) { g_log.push_back(gameObject().name + " " + what + " " + o.gameObject().name); }
};

class ContactTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    g_log.clear();
  }
  template <class C>
  C* Make(const char* name, Vector3 pos) {
    auto* go = GameObject::Create(name);
    go->transform().SetLocalPosition(pos);
    // The recorder has to sit on the same object as the collider to hear its contacts.
    go->AddComponent<ContactRecorder>();
    return go->AddComponent<C>();
  }
  // One fixed step (0.02 s) per call.
  void FixedStep() {
    g_log.clear();
    world->Step(0.02);
  }
  using Log = std::vector<std::string>;
};

TEST_F(ContactTest, TriggerPairsEnterStayAndExitOnBothSides) {
  auto* flyer = Make<SphereCollider>("flyer", {-5, 0, 0});
  flyer->isTrigger = true;
  Make<BoxCollider>("wall", {0, 0, 0});
  Make<BoxCollider>("far", {20, 0, 0});

  FixedStep();
  EXPECT_EQ(g_log, Log{});
  // Close enough for the default shapes to overlap; at -5 they are well apart.
  flyer->transform().SetLocalPosition({-0.9f, 0, 0});
  FixedStep();
  EXPECT_EQ(g_log, (Log{"flyer enter wall", "wall enter flyer"}));
  FixedStep();
  EXPECT_EQ(g_log, (Log{"flyer stay wall", "wall stay flyer"}));
  flyer->transform().SetLocalPosition({-5, 0, 0});
  FixedStep();
  EXPECT_EQ(g_log, (Log{"flyer exit wall", "wall exit flyer"}));
  FixedStep();
  EXPECT_EQ(g_log, Log{});
}

TEST_F(ContactTest, DisablingOrDeactivatingASideEndsTheContact) {
  auto* zone = Make<BoxCollider>("zone", {0, 0, 0});
  zone->isTrigger = true;
  auto* a = Make<SphereCollider>("a", {0.5f, 0, 0});
  auto* b = Make<SphereCollider>("b", {-0.5f, 0, 0});
  FixedStep();
  // Two pairs, zone with a and zone with b, each told to both sides. The spheres are solid and
  // have no Rigidbody, so they make no pair with each other.
  ASSERT_EQ(g_log.size(), 4u);

  a->SetEnabled(false);  // the object stays active, so its behaviours hear the end
  b->gameObject().SetActive(false);  // an inactive object hears nothing
  FixedStep();
  EXPECT_EQ(g_log, (Log{"zone exit a", "a exit zone", "zone exit b"}));
  a->SetEnabled(true);
  FixedStep();
  // Only a returns, since b is still inactive, and its contact begins anew with an enter instead
  // of a stay.
  EXPECT_EQ(g_log, (Log{"zone enter a", "a enter zone"}));
}

TEST_F(ContactTest, DestroyingASideTellsTheSurvivor) {
  auto* zone = Make<BoxCollider>("zone", {0, 0, 0});
  zone->isTrigger = true;
  auto* coin = Make<SphereCollider>("coin", {0, 0, 0});
  FixedStep();
  Destroy(coin->gameObject());
  g_log.clear();
  world->Step(0.001);  // no fixed step: the end comes from the destroy itself
  EXPECT_EQ(g_log, (Log{"zone exit coin"}));
  // The exit was already sent, so the next fixed step must not send it again, and the pair is gone
  // from the count.
  FixedStep();
  EXPECT_EQ(g_log, Log{});
  EXPECT_EQ(world->Module<PhysicsSystem>().contactCount(), 0u);
}

TEST_F(ContactTest, SolidPairsCollideOnlyWithARigidbody) {
  Make<BoxCollider>("rock", {0, 0, 0});
  auto* stone = Make<BoxCollider>("stone", {0.5f, 0, 0});
  FixedStep();
  EXPECT_EQ(g_log, Log{});  // two plain colliders: nothing

  auto* parent = GameObject::Create("body");
  // A Rigidbody on the parent is enough to make the child's collider collide. The parent's own
  // behaviours then hear the contact as well, while the rock is told about the stone's collider
  // and not about the body.
  parent->AddComponent<Rigidbody>();
  parent->AddComponent<ContactRecorder>();
  stone->transform().SetParent(&parent->transform());
  FixedStep();
  EXPECT_EQ(g_log, (Log{"rock hit stone", "stone hit rock", "body hit rock"}));
  FixedStep();
  EXPECT_EQ(g_log, (Log{"rock press stone", "stone press rock", "body press rock"}));
  stone->transform().SetPosition({3, 0, 0});
  FixedStep();
  EXPECT_EQ(g_log, (Log{"rock part stone", "stone part rock", "body part rock"}));
}

}  // namespace
