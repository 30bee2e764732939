/*
 * Runs the small preview animations on hand-built objects and checks that the clock alone moves
 * them. Each test creates its root inactive, fills in the component fields and then activates the
 * root, so no component starts with half its references set. Advance then plays time, and the
 * assertions read angles, alpha values and log lines back from the same objects. Components with
 * too few references are left in on purpose: they must keep running and log their skip once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "delivery/AnimationPreviewBasket.h"
#include "delivery/AnimationPreviewCat.h"
#include "delivery/AnimationPreviewSelectBasket.h"
#include "delivery/AnimationPreviewSelectCat.h"
#include "delivery/AnimationsPreviewSelectDepartment.h"
#include "delivery/AnimationsPreviewSelectDepartmentPompo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "support/WorldFixture.h"

namespace {

class PreviewAnimationsTest : public testing_support::WorldFixture {
 protected:
  engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, &parent->transform());
  }
  engine::SpriteRenderer* Sprite(const std::string& name, engine::GameObject* parent) {
    return Child(name, parent)->AddComponent<engine::SpriteRenderer>();
  }
  // Folds a reading above 180 to its negative equal, so 350 reads as -10 and a swing to the other
  // side shows as a value below zero.
  static float SignedZ(const engine::GameObject* go) {
    const float z = go->transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  // Counts over the whole "log" channel, so a test that wants its own number has to clear the log
  // first.
  static size_t Skipped() {
    const auto lines = engine::Log::Lines("log");
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [](const engine::LogLine& l) {
      return l.text.find("skipped") != std::string::npos;
    }));
  }
};

TEST_F(PreviewAnimationsTest, AnEyelessOneHandedCatStillSwingsItsTail) {
  auto* root = engine::GameObject::Create("Cat");
  root->SetActive(false);
  auto* cat = root->AddComponent<delivery::AnimationPreviewCat>();
  cat->_tail = Child("Tail", root);
  cat->_handL = Child("HandL", root);
  root->SetActive(true);
  // Keeps the lowest angle of the 60 seconds, because a single reading could catch the tail in
  // mid-swing. It starts at 0, so only a swing to the negative side can lower it.
  float least = 0;
  for (int i = 0; i < 600; ++i) {
    Advance(0.1);
    least = std::min(least, SignedZ(cat->_tail.get()));
  }
  EXPECT_LT(least, -5.0f);
  EXPECT_EQ(SignedZ(cat->_handL.get()), 0.0f);
}

TEST_F(PreviewAnimationsTest, EveryPreviewRunsAMinuteAndShortListsAreSkippedWithOneLine) {
  engine::Log::Clear();
  auto* root = engine::GameObject::Create("Previews");
  root->SetActive(false);

  auto* basket = Child("Basket", root)->AddComponent<delivery::AnimationPreviewBasket>();
  basket->_sprites = {Sprite("A", root), Sprite("B", root)};
  basket->_transforms = {Child("Wheel", root)};
  auto* shortBasket = Child("ShortBasket", root)->AddComponent<delivery::AnimationPreviewBasket>();
  shortBasket->_sprites = {Sprite("Only", root)};

  auto* select = Child("SelectBasket", root)->AddComponent<delivery::AnimationPreviewSelectBasket>();
  select->_moveContent = Child("Content", root);
  select->_part = Child("Part", root);
  select->_hand = {Child("Hand0", root), Child("Hand1", root)};
  select->_mouth = {Sprite("M0", root), Sprite("H0", root)};  // one pair short

  auto* selectCat = Child("SelectCat", root)->AddComponent<delivery::AnimationPreviewSelectCat>();
  selectCat->_moveContent = Child("CatContent", root);
  selectCat->_part = Child("CatPart", root);
  selectCat->_hand = {Child("CatHand", root)};
  selectCat->_mouth = {Sprite("CM", root), Sprite("CH", root)};

  auto* pompoObject = Child("Pompo", root);
  auto* pompo = pompoObject->AddComponent<delivery::AnimationsPreviewSelectDepartmentPompo>();
  pompo->_pompo = Child("PompoCat", pompoObject);
  pompo->_hand = Child("PompoHand", pompoObject);
  pompo->_legL = Child("LegL", pompoObject);
  pompo->_legR = Child("LegR", pompoObject);
  // The waypoints stand one unit apart on the x axis, at 0, 1, 2 and 3.
  for (int i = 0; i < 4; ++i) {
    auto* wp = Child("Wp" + std::to_string(i), root);
    wp->transform().SetPosition({static_cast<float>(i), 0, 0});
    pompo->_wps.push_back(wp);
  }
  auto* department = Child("Department", root)->AddComponent<delivery::AnimationsPreviewSelectDepartment>();
  department->_moveContent = Child("DepContent", root);
  department->_part = Child("DepPart", root);
  department->_pompo = pompo;

  root->SetActive(true);
  Advance(60);
  EXPECT_FALSE(department->b);
  // These are single readings after exactly 60 s, not extremes over the run. They depend on the
  // phase of the leg and the sprites at that moment, so a changed period or run time can land on a
  // zero angle or on equal alphas.
  EXPECT_NE(SignedZ(pompo->_legL.get()), 0.0f);
  EXPECT_NE(basket->_sprites[0]->color.a, basket->_sprites[1]->color.a);
  EXPECT_EQ(Skipped(), 2u);  // the one-sprite flip and the mouthless hand, once each
}

}  // namespace
