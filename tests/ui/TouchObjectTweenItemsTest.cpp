/*
 * Checks that a button's availability also governs the press effects on its own object and on a
 * child that can be pressed separately. The scene holds one button with a badge above it;
 * ShrinksWhileHeld presses either of them and judges the effect by the change in scale. Each hold
 * is also a complete press, so the same calls show whether the button's action ran.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "kit/PressEffectItem.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "support/WorldFixture.h"
#include "ui/AbstractButton.h"

namespace {

class CountingButton : public ui::AbstractButton {
 public:
  int actions = 0;

 protected:
  void ButtonAction() override { ++actions; }
};

// A button with a press effect, and a badge under it that presses on its own with one of its own.
class TouchObjectTweenItemsTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    engine::Settings::Get().screenWidth = 1000;
    engine::Settings::Get().screenHeight = 1000;
    world->BuildProjectContainer([](di::Container&) {});
    world->RegisterScene("Menu", [this](engine::SceneBuilder&) {
      auto* cam = engine::GameObject::Create("Camera");
      cam->transform().SetLocalPosition({0, 0, -10});
      cam->AddComponent<engine::Camera>()->orthographicSize = 5;

      play = engine::GameObject::Create("Play");
      play->AddComponent<engine::BoxCollider>();
      play->AddComponent<kit::UIItem>();
      play->AddComponent<kit::PressEffectItem>();
      badge = engine::GameObject::Create("Badge", &play->transform());
      // Three units up keeps the points where a finger lands on the two objects apart.
      badge->transform().SetLocalPosition({0, 3, 0});
      badge->AddComponent<engine::BoxCollider>();
      badge->AddComponent<kit::UIItem>();
      badge->AddComponent<kit::PressEffectItem>();
      // Added last, so the press effects of both objects already exist when the button joins them.
      button = play->AddComponent<CountingButton>();
    });
    world->LoadScene("Menu");
    Step();
  }

  // Holds a finger on the object long enough for its press effect to finish; true when it shrank.
  bool ShrinksWhileHeld(engine::GameObject& target) {
    // Local scale is compared, so a badge does not seem to shrink merely because its parent did.
    const float before = target.transform().localScale().x;
    engine::Hold(true, engine::ScreenPointOf(target));
    Advance(0.5);
    const bool shrank = target.transform().localScale().x < before - 0.05f;
    engine::Hold(false);
    Advance(0.5);
    // The effect must undo itself fully, or the next call would start from a wrong scale.
    EXPECT_FLOAT_EQ(target.transform().localScale().x, before);
    return shrank;
  }

  engine::GameObject* play = nullptr;
  engine::GameObject* badge = nullptr;
  CountingButton* button = nullptr;
};

TEST_F(TouchObjectTweenItemsTest, AvailabilitySwitchesThePressEffectsOfTheObjectAndItsChildren) {
  EXPECT_TRUE(ShrinksWhileHeld(*play));
  EXPECT_TRUE(ShrinksWhileHeld(*badge));
  // Two holds but one action: pressing the badge does not count as pressing its parent.
  EXPECT_EQ(button->actions, 1);

  button->SetAvailability(false);
  EXPECT_FALSE(ShrinksWhileHeld(*play));
  // The badge has no button of its own; it is switched off through the one on its parent.
  EXPECT_FALSE(ShrinksWhileHeld(*badge));
  EXPECT_EQ(button->actions, 1);

  button->SetAvailability(true);
  EXPECT_TRUE(ShrinksWhileHeld(*play));
  EXPECT_TRUE(ShrinksWhileHeld(*badge));
  EXPECT_EQ(button->actions, 2);
}

}  // namespace
