/*
 * Checks that a button shrinks to 0.9 of its scale while held and returns to its full scale
 * afterwards. Input takes the real route: a simulated pointer at the screen centre goes through
 * the camera to the button's collider and UI item, and the effect reacts to the press. The button
 * starts at scale (2, 2, 1), so an effect that assumed a unit scale would fail.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "kit/PressEffectItem.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class PressEffectItemTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    Settings::Get().screenWidth = 1000;
    Settings::Get().screenHeight = 1000;
    auto* camGo = GameObject::Create("camera");
    camGo->transform().SetLocalPosition({0, 0, -10});
    camGo->AddComponent<Camera>()->orthographicSize = 5;
    auto* go = GameObject::Create("button");
    go->transform().SetLocalScale({2, 2, 1});
    go->AddComponent<BoxCollider>();
    go->AddComponent<kit::UIItem>();
    effect = go->AddComponent<kit::PressEffectItem>();
    Step();
  }
  Vector3 Scale() const { return effect->transform().localScale(); }
  void Press() {
    // The middle of the 1000 x 1000 screen falls on the origin, where the button stands.
    Hold(true, Vector2{500, 500});
    Step();
  }
  void Lift() {
    Hold(false);
    Step();
  }

  kit::PressEffectItem* effect = nullptr;
};

TEST_F(PressEffectItemTest, HoldingShrinksAndLiftingRestores) {
  Press();
  // Halfway through, the scale must lie strictly between the resting 2 and the held 2 x 0.9 = 1.8,
  // which shows that it is animated and not switched.
  Advance(effect->time / 2);
  EXPECT_LT(Scale().x, 2.0f);
  EXPECT_GT(Scale().x, 1.8f);
  Advance(effect->time);
  EXPECT_TRUE(Approximately(Scale(), {1.8f, 1.8f, 0.9f}));

  Lift();
  Advance(effect->time * 2);
  EXPECT_TRUE(Approximately(Scale(), {2, 2, 1}));
  EXPECT_FALSE(effect->isEffecting());

  // Tapped again while still growing back: it returns to its own size, not the one in between.
  Tap(*world, effect->gameObject());
  Step(2);
  Tap(*world, effect->gameObject());
  Advance(effect->time * 3);
  EXPECT_TRUE(Approximately(Scale(), {2, 2, 1}));
}

TEST_F(PressEffectItemTest, DisabledItDoesNothingAndTurnedOffMidPressItRestoresAtOnce) {
  effect->SetEnabled(false);
  Press();
  Advance(effect->time * 2);
  EXPECT_TRUE(Approximately(Scale(), {2, 2, 1}));
  // Ends the ignored hold, so that the next Press is a new one after the effect is enabled again.
  Lift();

  effect->SetEnabled(true);
  Press();
  Advance(effect->time * 2);
  ASSERT_TRUE(Approximately(Scale(), {1.8f, 1.8f, 0.9f}));
  effect->SetEnabled(false);
  // Checked before another step: disabling restores the scale itself and does not leave it to an
  // animation that would no longer run.
  EXPECT_TRUE(Approximately(Scale(), {2, 2, 1}));
  Lift();
  Advance(effect->time * 2);
  EXPECT_TRUE(Approximately(Scale(), {2, 2, 1}));
}

}  // namespace
