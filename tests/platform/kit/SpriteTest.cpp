/*
 * Checks how sprites pick an image from a named collection and derive their bounds from it, and
 * covers two neighbours: the progress bar and the asset platform switch. A sprite stores a
 * collection name and an id; lookups go through a static registry that the fixture fills before
 * each test and clears afterwards. A rejected change has to leave the former collection and id in
 * place, which several tests check right after a failed call.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "kit/AssetPlatform.h"
#include "kit/ProgressBar.h"
#include "kit/Sprite.h"

namespace {

class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::SpriteCollection::ClearRegistry();
    // Ids are positions in this list. The name repeated at ids 0 and 2, with different sizes, lets
    // the tests show that lookup takes the first match.
    kit::SpriteCollection::Register({"Boxes", {{"box pattern red 05", {2, 1}}, {"box pattern blue 05", {3, 4}}, {"box pattern red 05", {9, 9}}}});
    sprite->collection = "Boxes";
  }
  void TearDown() override { kit::SpriteCollection::ClearRegistry(); }

  engine::World world;
  engine::GameObject* go = engine::GameObject::Create("sprite");
  kit::Sprite* sprite = go->AddComponent<kit::Sprite>();
};

TEST_F(SpriteTest, SetsImagesByIdAndByExactName) {
  EXPECT_EQ(sprite->GetSpriteIdByName("box pattern blue 05"), 1);
  EXPECT_EQ(sprite->GetSpriteIdByName("box pattern red 05"), 0);  // first of two
  EXPECT_EQ(sprite->GetSpriteIdByName("Box Pattern Blue 05"), -1);

  EXPECT_TRUE(sprite->SetSprite("box pattern blue 05"));
  EXPECT_EQ(sprite->spriteId, 1);
  // An unknown name returns false and keeps the image set before it.
  EXPECT_FALSE(sprite->SetSprite("missing"));
  EXPECT_EQ(sprite->spriteName(), "box pattern blue 05");

  engine::Log::Clear();
  // The collection has ids 0 to 2, so 7 is refused and logged, and id 1 stays.
  EXPECT_FALSE(sprite->SetSprite(7));
  EXPECT_EQ(sprite->spriteId, 1);
  EXPECT_TRUE(engine::Log::Contains("log", "no sprite 7"));
  EXPECT_TRUE(sprite->SetSprite(0));
  EXPECT_EQ(sprite->spriteName(), "box pattern red 05");
}

TEST_F(SpriteTest, SwitchingCollectionKeepsTheOldOneWhenTheIdIsBad) {
  kit::SpriteCollection::Register({"Icons", {{"a", {1, 1}}}});
  // "Icons" has the single id 0. Collection and id change together or not at all; otherwise the
  // sprite would be left with an id its new collection lacks.
  EXPECT_FALSE(sprite->SetSprite("Icons", 3));
  EXPECT_EQ(sprite->collection, "Boxes");
  EXPECT_TRUE(sprite->SetSprite("Icons", 0));
  EXPECT_EQ(sprite->collection, "Icons");
  EXPECT_EQ(sprite->spriteName(), "a");
}

TEST_F(SpriteTest, BoundsComeFromTheSizeTableScaleAndWorldTransform) {
  sprite->SetSprite(1);
  sprite->scale = {-2, 1, 1};  // a flipped scale still has a positive size
  EXPECT_EQ(sprite->GetBounds().size, engine::Vector3(6, 4, 0));

  go->transform().SetLocalPosition({1, 2, 0});
  go->transform().SetLocalScale({0.5f, 2, 1});
  // The object's scale multiplies the local size: 6 x 0.5 = 3 and 4 x 2 = 8. The centre moves with
  // the object.
  kit::Bounds world = sprite->WorldBounds();
  EXPECT_EQ(world.center, engine::Vector3(1, 2, 0));
  EXPECT_EQ(world.size, engine::Vector3(3, 8, 0));

  sprite->collection = "Unregistered";
  EXPECT_EQ(sprite->GetBounds().size, engine::Vector3(2, 1, 0));  // 1 x 1 times the scale
  EXPECT_EQ(sprite->GetSpriteIdByName("a"), -1);
}

TEST_F(SpriteTest, SlicedSpriteIsDrawnAtItsDimensions) {
  auto* sliced = engine::GameObject::Create("bg")->AddComponent<kit::SlicedSprite>();
  sliced->collection = "Boxes";
  sliced->SetSprite(0);
  sliced->dimensions = {350, 120};
  sliced->borders = {0.25f, 0, 0.25f, 0};
  // Dimensions are in hundredths of a unit, so 350 x 120 becomes 3.5 x 1.2 whatever the image's
  // size. The untrimmed bounds still report the image's own 2 x 1.
  EXPECT_EQ(sliced->GetBounds().size, engine::Vector3(3.5f, 1.2f, 0));
  EXPECT_EQ(sliced->GetUntrimmedBounds().size, engine::Vector3(2, 1, 0));
}

TEST(ProgressBarTest, ClampsTheValueAndStretchesTheFill) {
  engine::World world;
  auto* fill = engine::GameObject::Create("fill");
  fill->transform().SetLocalScale({1, 3, 1});
  auto* bar = engine::GameObject::Create("bar")->AddComponent<kit::ProgressBar>();
  bar->fill = fill;
  // NaN compares false with every number, so a simple min/max clamp can let it through; the bar
  // has to turn it into 0.
  const struct {
    float in, out;
  } cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-0.2f, 0}, {1, 1}, {std::nanf(""), 0}};
  for (auto c : cases) {
    bar->SetValue(c.in);
    EXPECT_FLOAT_EQ(bar->Value(), c.out) << c.in;
    // Just x follows the value; the fill's own y of 3 must survive.
    EXPECT_EQ(fill->transform().localScale(), engine::Vector3(c.out, 3, 1)) << c.in;
  }

  engine::Destroy(fill);
  world.Step();
  bar->SetValue(0.5f);  // a destroyed fill is skipped
  EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
}

TEST(AssetPlatformTest, RaisesOnlyOnRealChanges) {
  kit::AssetPlatform::Reset();
  std::vector<std::string> seen;
  // Subscribed after the reset, so that a change caused by the reset cannot end up in the list.
  auto c = kit::AssetPlatform::OnChanged([&](const std::string& p) { seen.push_back(p); });
  EXPECT_EQ(kit::AssetPlatform::Get(), "1x");
  EXPECT_TRUE(kit::AssetPlatform::Set("1x"));
  EXPECT_TRUE(kit::AssetPlatform::Set("2x"));
  // Set reports whether the platform is known, not whether it changed: repeating "2x" returns true
  // without an event, while "3x" returns false and leaves "2x" in place.
  EXPECT_TRUE(kit::AssetPlatform::Set("2x"));
  EXPECT_FALSE(kit::AssetPlatform::Set("3x"));
  EXPECT_EQ(kit::AssetPlatform::Get(), "2x");
  EXPECT_EQ(seen, std::vector<std::string>{"2x"});
  c.Disconnect();
  kit::AssetPlatform::Set("1x");
  EXPECT_EQ(seen.size(), 1u);
  // The platform is static and outlives the test.
  kit::AssetPlatform::Reset();
}

}  // namespace
