/*
 * Checks the state of a new SpriteRenderer, the alpha setter that leaves red, green and blue
 * alone, and Material's named floats.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace {

TEST(SpriteRendererTest, StartsWhiteAndOpaqueAndFadesWithoutLosingItsTint) {
  engine::World world;
  auto* renderer = engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
  EXPECT_EQ(renderer->color, engine::Color::white());
  EXPECT_TRUE(renderer->enabled());

  renderer->color = {0.2f, 0.4f, 0.6f, 1};
  renderer->SetAlpha(0.25f);
  EXPECT_EQ(renderer->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
  EXPECT_FLOAT_EQ(renderer->alpha(), 0.25f);
}

TEST(SpriteRendererTest, MaterialFloatsReadZeroUntilSet) {
  engine::Material material;
  // GetFloat gives 0 for an unset name, so HasFloat is needed to tell an unset value from a stored
  // zero.
  EXPECT_FALSE(material.HasFloat("_Amount"));
  EXPECT_EQ(material.GetFloat("_Amount"), 0.0f);
  material.SetFloat("_Amount", 0.5f);
  EXPECT_TRUE(material.HasFloat("_Amount"));
  EXPECT_EQ(material.GetFloat("_Amount"), 0.5f);
  EXPECT_EQ(material.GetFloat("_amount"), 0.0f) << "property names are case-sensitive";
}

}  // namespace
