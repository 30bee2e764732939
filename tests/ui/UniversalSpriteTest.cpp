/*
 * Checks the toolkit-backed universal sprite against the shared colour contract and pins down how
 * it picks a sprite by name. Each test starts with one object carrying a kit sprite and the
 * wrapper around it, so the tests act through the interface and read the result from the kit
 * sprite itself.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "kit/Sprite.h"
#include "kit/SpriteCollection.h"
#include "support/WorldFixture.h"
#include "UniversalSpriteContract.h"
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
  testing_support::ExpectUniversalSpriteFades(*world, *universal, [this] { return kitSprite->color; });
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
    // The cases run on one sprite, so each starts from the id the last one left: flag_ar sets 2,
    // and the two refused names must keep it.
    universal->SetSprite(c.name);
    EXPECT_EQ(kitSprite->spriteId, c.expectedId) << c.name;
  }
}

}  // namespace
