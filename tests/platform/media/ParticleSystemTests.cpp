/*
 * Checks when a particle system plays, stops emitting and ends, by stepping a world in frames of
 * 0.1 s and reading its state after them. Make builds each system with playing on awake switched
 * off, so a test decides itself when Play is called; the last test covers the automatic start.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "media/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override { world_.SetFrameSeconds(0.1); }
  ParticleSystem* Make(const char* name, Transform* parent = nullptr) {
    // Built inactive so that playing on awake can be switched off first.
    auto* go = GameObject::Create(name, parent);
    go->SetActive(false);
    auto* p = go->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    go->SetActive(true);
    return p;
  }
  World world_;
};

TEST_F(ParticleTest, NonLoopingPlayStopsEmittingThenFinishesAfterTheLastLifetime) {
  ParticleSystem* p = Make("sparks");
  p->loop = false;
  p->duration = 1;
  p->startLifetime = 0.5f;
  int stopped = 0;
  Connection c = p->stopped.Subscribe([&](ParticleSystem& s) {
    EXPECT_EQ(&s, p);
    ++stopped;
  });
  p->Play();
  // Nine frames reach 0.9 s of the 1 s duration. The tenth ends emission, but particles born last
  // live 0.5 s more, so the system counts as playing for five further frames and ends at frame 15.
  world_.StepFrames(9);
  EXPECT_TRUE(p->isEmitting());
  world_.Step();
  EXPECT_FALSE(p->isEmitting());
  EXPECT_TRUE(p->isPlaying());
  world_.StepFrames(4);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_EQ(stopped, 0);
  world_.Step();
  EXPECT_FALSE(p->isPlaying());
  world_.StepFrames(20);
  EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleTest, LoopingPlayGoesOnUntilStopped) {
  ParticleSystem* p = Make("smoke");
  p->duration = 1;
  int stopped = 0;
  Connection c = p->stopped.Subscribe([&](ParticleSystem&) { ++stopped; });
  p->Play();
  // 25 frames make 2.5 s; the clock wraps at the duration of 1 s and so reads 0.5.
  world_.StepFrames(25);
  EXPECT_TRUE(p->isEmitting());
  EXPECT_NEAR(p->time(), 0.5, 1e-4);
  p->Play();  // already playing: goes on
  EXPECT_NEAR(p->time(), 0.5, 1e-4);
  p->Stop();
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(stopped, 0) << "only a natural end raises it";
}

TEST_F(ParticleTest, PlayAndStopReachChildSystems) {
  ParticleSystem* root = Make("glaze");
  ParticleSystem* child = Make("drops", &root->transform());
  // Passing false limits the call to this system; without an argument it also reaches systems on
  // child objects.
  root->Play(false);
  EXPECT_FALSE(child->isPlaying());
  root->Play();
  EXPECT_TRUE(child->isPlaying());
  root->Stop(false);
  EXPECT_TRUE(child->isPlaying());
  root->Stop();
  EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleTest, ActivationDecidesPlaying) {
  ParticleSystem* p = Make("stars");
  p->gameObject().SetActive(false);
  p->Play();
  EXPECT_FALSE(p->isPlaying()) << "an inactive system does not play";

  p->playOnAwake = true;
  p->gameObject().SetActive(true);
  EXPECT_TRUE(p->isPlaying());
  p->gameObject().SetActive(false);
  EXPECT_FALSE(p->isPlaying());

  // The object is already active here, so the system starts within AddComponent, before any frame
  // is stepped.
  auto* spawned = GameObject::Create("burst")->AddComponent<ParticleSystem>();
  EXPECT_TRUE(spawned->isPlaying()) << "plays on awake unless told not to";
}

}  // namespace
