/*
 * Checks helpers that lay out children, measure depth, fade sprites and labels and lead a label
 * through a colour gradient. Each test builds its own objects, calls a helper and reads the result
 * from the transform or component. A fade of zero duration acts before it returns, while timed
 * ones need Advance.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/KitExtensions.h"
#include "core/RichTextExtensions.h"
#include "core/TransformExtensions.h"
#include "engine/GameObject.h"
#include "kit/Label.h"
#include "kit/Sprite.h"
#include "support/WorldFixture.h"

namespace {

using SceneHelpersTest = testing_support::WorldFixture;
using core::TransformExtensions;

TEST_F(SceneHelpersTest, ChildrenAreCentredAndDepthCountsBothEnds) {
  auto* row = engine::GameObject::Create("row");
  std::vector<engine::GameObject*> kids;
  for (int i = 0; i < 3; ++i) kids.push_back(engine::GameObject::Create("kid", &row->transform()));

  // Three children at spacing 2 span 4, so the first sits at -4 / 2 = -2 and the rest follow at 0
  // and 2.
  TransformExtensions::AlignChildsByX(row->transform(), 2);
  EXPECT_FLOAT_EQ(kids[0]->transform().localPosition().x, -2);
  EXPECT_FLOAT_EQ(kids[1]->transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(kids[2]->transform().localPosition().x, 2);

  kids[1]->SetActive(false);
  // With true, inactive children are skipped: the two left span 2 and sit at -1 and 1.
  TransformExtensions::AlignChildsByX(row->transform(), 2, true);
  EXPECT_FLOAT_EQ(kids[0]->transform().localPosition().x, -1);
  EXPECT_FLOAT_EQ(kids[2]->transform().localPosition().x, 1);

  EXPECT_EQ(TransformExtensions::GetDepthLevel(row->transform()), 1);
  EXPECT_EQ(TransformExtensions::GetDepthLevel(kids[0]->transform()), 2);
}

TEST_F(SceneHelpersTest, FadesActAtOnceOrOverTimeAndOnlyLabelsCallBackAtOnce) {
  auto* go = engine::GameObject::Create("thing");
  auto* sprite = go->AddComponent<kit::Sprite>();
  auto* label = go->AddComponent<kit::Label>();
  int spriteDone = 0, labelDone = 0;

  // The result tests false because no tween is left running, unlike the timed call further down.
  EXPECT_FALSE(core::KitExtensions::SetAlpha(*sprite, 0.25f, 0, [&] { ++spriteDone; }));
  EXPECT_FLOAT_EQ(sprite->alpha(), 0.25f);
  EXPECT_EQ(spriteDone, 0) << "the sprite helpers never call back on the immediate path";
  EXPECT_FALSE(core::RichTextExtensions::SetAlpha(*label, 0.5f, 0, [&] { ++labelDone; }));
  EXPECT_EQ(labelDone, 1);

  EXPECT_TRUE(core::KitExtensions::SetAlpha(*sprite, 1, 0.2f, [&] { ++spriteDone; }));
  Advance(0.1);
  EXPECT_LT(sprite->alpha(), 1);
  Advance(0.2);
  EXPECT_FLOAT_EQ(sprite->alpha(), 1);
  EXPECT_EQ(spriteDone, 1);
}

TEST_F(SceneHelpersTest, GradientSetsTheFirstKeyAtOnceAndSplitsTheTime) {
  auto* label = engine::GameObject::Create("title")->AddComponent<kit::Label>();
  const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  int done = 0;
  tween::Sequence seq =
      core::RichTextExtensions::SetGradientColor(*label, {{red, 0}, {green, 0.25f}, {blue, 1}}, 2, [&] { ++done; });
  EXPECT_EQ(label->color, red);
  // The key at 0 takes no time, green comes at 0.25 * 2 = 0.5 s and the leg to blue takes the
  // other 1.5 s, so the legs add up to 2.
  EXPECT_FLOAT_EQ(seq.Duration(), 2);
  Advance(0.55);
  EXPECT_LT(label->color.r, 0.05f) << "green is reached after 0.5 s";
  EXPECT_GT(label->color.g, 0.9f);
  Advance(1.6);
  EXPECT_EQ(label->color, blue);
  EXPECT_EQ(done, 1);
}

}  // namespace
