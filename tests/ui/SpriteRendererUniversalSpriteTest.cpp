/*
 * Puts a sprite adapter and its renderer on one object, drives the adapter through the
 * UniversalSprite interface and reads the results straight from the renderer. SetUp builds the
 * pair afresh for each test. The last test leaves the adapter aside and calls the grayscale helper
 * on the same renderer, moving the world's clock by hand so that a tween can be caught halfway.
 */
#include <gtest/gtest.h>

#include "core/SpriteRendererExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "support/WorldFixture.h"
#include "UniversalSpriteContract.h"
#include "ui/SpriteRendererUniversalSprite.h"

namespace {

class SpriteRendererUniversalSpriteTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    auto* go = engine::GameObject::Create("Background");
    renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = "bg_day";
    sprite = go->AddComponent<ui::SpriteRendererUniversalSprite>();
    sprite->_spriteRenderer = renderer;
    // One name is listed twice, so the switching test also covers a list with a duplicate entry.
    sprite->_switchableSprites = {"bg_day", "bg_night", "bg_dusk", "bg_night"};
    universal = sprite;
  }
  engine::SpriteRenderer* renderer = nullptr;
  ui::SpriteRendererUniversalSprite* sprite = nullptr;
  ui::UniversalSprite* universal = nullptr;
};

TEST_F(SpriteRendererUniversalSpriteTest, AlphaAndColourFadeOverTimeOrSetAtOnce) {
  testing_support::ExpectUniversalSpriteFades(*world, *universal, [this] { return renderer->color; });
}

TEST_F(SpriteRendererUniversalSpriteTest, SpriteSwitchesOnlyToAListedExactName) {
  struct Case {
    const char* name;
    const char* expected;
  } cases[] = {
      {"bg_dusk", "bg_dusk"},
      {"BG_NIGHT", "bg_dusk"},  // case differs: unchanged
      {"bg_snow", "bg_dusk"},   // not listed: unchanged
      {"bg_night", "bg_night"},
      {"", "bg_night"},
  };
  // The cases share one renderer and build on each other: a refused name must leave what the last
  // accepted one set, so BG_NIGHT and bg_snow still expect bg_dusk, and the empty name expects
  // bg_night.
  for (const auto& c : cases) {
    universal->SetSprite(c.name);
    EXPECT_EQ(renderer->sprite, c.expected) << c.name;
  }
}

TEST_F(SpriteRendererUniversalSpriteTest, GrayscaleNeedsTheGrayscaleMaterial) {
  using core::SpriteRendererExtensions;
  int done = 0;
  EXPECT_FALSE(SpriteRendererExtensions::SetGrayscale(*renderer, 1, 0.2f, [&] { ++done; }));
  EXPECT_FALSE(renderer->material.HasFloat(SpriteRendererExtensions::kGrayscaleFactor));
  EXPECT_TRUE(engine::Log::Contains(
      "log", "При попытке использования SetGrayscale на компоненте SpriteRenderer объекта \"Background\" не найден "
             "материал Grayscale"));

  renderer->material.shader = SpriteRendererExtensions::kGrayscaleShader;
  // A zero duration writes 0.5 at once and starts no tween. The result is therefore false although
  // the value changed, and the callback is not run.
  EXPECT_FALSE(SpriteRendererExtensions::SetGrayscale(*renderer, 0.5f, 0, [&] { ++done; }));
  EXPECT_FLOAT_EQ(renderer->material.GetFloat(SpriteRendererExtensions::kGrayscaleFactor), 0.5f);

  ASSERT_TRUE(SpriteRendererExtensions::SetGrayscale(*renderer, 1, 0.2f, [&] { ++done; }));
  // Half of the 0.2 s tween from 0.5 to 1, so the factor must lie strictly between them. The later
  // 0.15 s brings the total to 0.25 s, past the end.
  Advance(0.1);
  const float midway = renderer->material.GetFloat(SpriteRendererExtensions::kGrayscaleFactor);
  EXPECT_GT(midway, 0.5f);
  EXPECT_LT(midway, 1.0f);
  EXPECT_EQ(done, 0);
  Advance(0.15);
  EXPECT_FLOAT_EQ(renderer->material.GetFloat(SpriteRendererExtensions::kGrayscaleFactor), 1.0f);
  EXPECT_EQ(done, 1) << "only the tween calls back";
}

}  // namespace
