/*
 * Checks that a trail gains a point for its object's position on each stepped frame, loses points
 * older than its time, and is empty after Clear or deactivation.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/TrailRenderer.h"
#include "engine/World.h"

namespace {

TEST(TrailRendererTest, KeepsWhereItsObjectWasForItsTimeAndForgetsOnClearOrWhenSwitchedOff) {
  engine::World world;
  auto* go = engine::GameObject::Create("Trail");
  auto* trail = go->AddComponent<engine::TrailRenderer>();
  trail->time = 0.1f;
  for (int i = 0; i < 3; ++i) {
    go->transform().SetLocalPosition({static_cast<float>(i), 0, 0});
    world.Step();
  }
  EXPECT_EQ(trail->positions().size(), 3u);
  EXPECT_EQ(trail->positions().back(), (engine::Vector3{2, 0, 0}));
  // 0.2 s outlasts the 0.1 s time, so the earlier positions expire and the resting object leaves
  // just one.
  world.Advance(0.2);
  EXPECT_EQ(trail->positions().size(), 1u) << "only the point it still stands on";

  trail->Clear();
  EXPECT_TRUE(trail->positions().empty());
  go->transform().SetLocalPosition({5, 0, 0});
  world.Step();
  go->SetActive(false);
  EXPECT_TRUE(trail->positions().empty());
}

}  // namespace
