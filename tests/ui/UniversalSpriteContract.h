#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "engine/World.h"
#include "ui/UniversalSprite.h"

namespace testing_support {

/// What every kind of universal sprite promises about colour and alpha: a timed change fades
/// (keeping the tint) and hands back its tween, an immediate one sets at once and gives none.
/// `stored` reads the colour the underlying sprite really holds.
inline void ExpectUniversalSpriteFades(engine::World& world, ui::UniversalSprite& universal,
                                       const std::function<engine::Color()>& stored) {
  universal.Color(engine::Color{0.2f, 0.4f, 0.6f, 1});
  tween::Tween fade = universal.SetAlpha(0.7f, 0.2f);
  ASSERT_TRUE(fade);
  world.Advance(0.1);
  EXPECT_GT(universal.Color().a, 0.7f);
  EXPECT_LT(universal.Color().a, 1.0f);
  world.Advance(0.15);
  EXPECT_FLOAT_EQ(stored().a, 0.7f);
  EXPECT_FLOAT_EQ(stored().g, 0.4f) << "a fade keeps the tint";
  EXPECT_FALSE(fade.IsActive());

  EXPECT_FALSE(universal.SetAlpha(0, 0));
  EXPECT_FLOAT_EQ(stored().a, 0);

  EXPECT_FALSE(universal.SetColor(engine::Color::black(), 0));
  EXPECT_EQ(universal.Color(), engine::Color::black());
  ASSERT_TRUE(universal.SetColor(engine::Color::white(), 0.2f));
  world.Advance(0.25);
  EXPECT_EQ(stored(), engine::Color::white());
}

}  // namespace testing_support
