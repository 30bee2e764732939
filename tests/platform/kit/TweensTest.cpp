/*
 * Checks that tweens of colour, alpha and visible characters reach their exact end values over
 * world time, and that a tween ends when its target is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "kit/Tweens.h"

namespace {

TEST(KitTweensTest, FadeAndColourReachTheirEndsAndStopWithTheComponent) {
  engine::World world;
  auto* sprite = engine::GameObject::Create("s")->AddComponent<kit::Sprite>();
  auto* label = engine::GameObject::Create("l")->AddComponent<kit::Label>();
  sprite->color = {0.2f, 0.4f, 0.6f, 1};
  kit::AlphaTo(*sprite, 0.7f, 0.2f).SetEase(tween::Ease::Linear);
  kit::ColorTo(*label, {1, 0, 0, 0.5f}, 0.5f);
  label->text = "hello";
  kit::MaxVisibleCharactersTo(*label, 5, 0.5f);
  // Set before the tween has run a frame; it must still finish on 5.
  label->maxVisibleCharacters = 0;
  world.Advance(0.1);
  // Halfway through the 0.2 s linear fade from 1, alpha must lie between its two ends.
  EXPECT_GT(sprite->color.a, 0.7f);
  EXPECT_LT(sprite->color.a, 1.0f);
  world.Advance(0.5);
  EXPECT_EQ(sprite->color, engine::Color(0.2f, 0.4f, 0.6f, 0.7f));  // rgb kept
  EXPECT_EQ(label->color, engine::Color(1, 0, 0, 0.5f));
  EXPECT_EQ(label->maxVisibleCharacters, 5);

  auto* mesh = engine::GameObject::Create("m")->AddComponent<kit::TextMesh>();
  auto t = kit::AlphaTo(*mesh, 0, 1);
  world.Advance(0.2);
  engine::Destroy(mesh->gameObject());
  world.Advance(1);  // a destroyed target ends the tween silently
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
