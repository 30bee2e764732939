#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "kit/Sprite.h"
#include "kit/SpriteCollection.h"
#include "support/WorldFixture.h"
#include "ui/KitUniversalSprite.h"

namespace {

class UniversalSpriteTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    kit::SpriteCollection::Register(
        kit::SpriteCollection("UniversalSpriteTest.Flags", {{"flag_en"}, {"flag_ru"}, {"flag_ar"}, {"flag_ru"}}));
    auto* go = engine::GameObject::Create("Flag");
    kitSprite = go->AddComponent<kit::Sprite>();
    kitSprite->collection = "UniversalSpriteTest.Flags";
    sprite = go->AddComponent<ui::KitUniversalSprite>();
    sprite->_sprite = kitSprite;
    universal = sprite;
  }
  kit::Sprite* kitSprite = nullptr;
  ui::KitUniversalSprite* sprite = nullptr;
  ui::UniversalSprite* universal = nullptr;
};

TEST_F(UniversalSpriteTest, AlphaFadesOverTimeOrSetsAtOnce) {
  universal->Color(engine::Color{0.2f, 0.4f, 0.6f, 1});
  tween::Tween fade = universal->SetAlpha(0.7f, 0.2f);
  ASSERT_TRUE(fade);
  Advance(0.1);
  EXPECT_GT(universal->Color().a, 0.7f);
  EXPECT_LT(universal->Color().a, 1.0f);
  Advance(0.15);
  EXPECT_FLOAT_EQ(kitSprite->color.a, 0.7f);
  EXPECT_FLOAT_EQ(kitSprite->color.g, 0.4f) << "a fade keeps the tint";
  EXPECT_FALSE(fade.IsActive());

  EXPECT_FALSE(universal->SetAlpha(0, 0));
  EXPECT_FLOAT_EQ(kitSprite->color.a, 0);

  EXPECT_FALSE(universal->SetColor(engine::Color::black(), 0));
  EXPECT_EQ(universal->Color(), engine::Color::black());
  ASSERT_TRUE(universal->SetColor(engine::Color::white(), 0.2f));
  Advance(0.25);
  EXPECT_EQ(kitSprite->color, engine::Color::white());
}

TEST_F(UniversalSpriteTest, SpriteSwitchesOnlyToAnExactNameAndTakesTheFirstOfTwins) {
  struct Case {
    const char* name;
    int expectedId;
  } cases[] = {
      {"flag_ar", 2},
      {"flag_RU", 2},   // case differs: unchanged
      {"missing", 2},   // unknown: unchanged
      {"flag_ru", 1},   // listed twice: the first
      {"", 1},
  };
  for (const auto& c : cases) {
    universal->SetSprite(c.name);
    EXPECT_EQ(kitSprite->spriteId, c.expectedId) << c.name;
  }
}

}  // namespace
