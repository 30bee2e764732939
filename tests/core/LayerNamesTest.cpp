/*
 * Checks that layer names map to numbers and back by exact spelling, with -1 for an unknown name,
 * and that setting a layer by name on a root reaches its descendants at every depth tried here.
 */
#include <gtest/gtest.h>

#include "core/GameObjectExtensions.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "support/WorldFixture.h"

namespace {

class LayerNamesTest : public testing_support::WorldFixture {};

TEST_F(LayerNamesTest, ANamedLayerGoesToTheWholeTreeAndAnUnknownNameChangesNothing) {
  EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(engine::LayerMask::LayerToName(engine::LayerMask::NameToLayer("Tutorial")), "Tutorial");
  EXPECT_EQ(engine::LayerMask::NameToLayer("tutorial"), -1) << "names are exact";

  auto* root = engine::GameObject::Create("Hand");
  auto* child = engine::GameObject::Create("Finger", &root->transform());
  auto* grandchild = engine::GameObject::Create("Nail", &child->transform());
  core::GameObjectExtensions::SetLayerRecursively(*root, "Tutorial");
  EXPECT_EQ(grandchild->layer, engine::LayerMask::kTutorial);
  EXPECT_EQ(root->layer, engine::LayerMask::kTutorial);

  // The tree already has the tutorial layer, so writing the failed lookup's -1 would show in the
  // next check. The unknown name must only leave a log line.
  core::GameObjectExtensions::SetLayerRecursively(*root, "Nowhere");
  EXPECT_EQ(child->layer, engine::LayerMask::kTutorial);
  EXPECT_TRUE(engine::Log::Contains("log", "No layer named \"Nowhere\""));
}

}  // namespace
