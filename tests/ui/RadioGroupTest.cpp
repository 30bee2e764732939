/*
 * Drives two kinds of exclusive button group by tapping buttons in a small scene: one that chooses
 * by index and one that chooses by a string id. OpenIndexGroup builds the indexed scene inside the
 * Open callback and leaves its results in buttons, group and raised, which the tests then read, so
 * it has to run before any of them is used. A tap goes through the button's collider to the group,
 * and the tests compare the looks, the group's value and the number of events. The id test builds
 * its own scene, because its buttons and group are the local Colour types.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "CameraSceneFixture.h"
#include "ui/AbstractRadioButton.h"
#include "ui/AbstractRadioButtonGroup.h"
#include "ui/RadioButton.h"
#include "ui/RadioGroup.h"

namespace {

// Stores the last state it was given, so the id test can read the outcome without building on and
// off look objects.
class ColourButton : public ui::AbstractRadioButton<std::string> {
 public:
  bool on = false;
  void SetState(bool state) override { on = state; }
};

class ColourGroup : public ui::AbstractRadioButtonGroup<std::string, ColourButton> {};

// Three buttons side by side under one camera, each with its on and off looks.
class RadioGroupTest : public ui_test::CameraSceneFixture {
 protected:

  engine::GameObject* Touchable(const std::string& name, float x) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetLocalPosition({x, 0, 0});
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<kit::UIItem>();
    return go;
  }

  void OpenIndexGroup(int initial, bool withGroup = true) {
    // The parameters are copied into the callback, while buttons, group, changes and raised are
    // reached through this and filled in for the test.
    Open([=, this] {
      std::vector<engine::Ref<ui::RadioButton>> list;
      for (int i = 0; i < 3; ++i) {
        // Gives x = -3, 0 and 3 for i = 0, 1 and 2, which leaves gaps between the colliders.
        auto* go = Touchable("Radio" + std::to_string(i), -3.0f + 3.0f * static_cast<float>(i));
        auto* b = go->AddComponent<ui::RadioButton>();
        b->_deactivated = engine::GameObject::Create("Off", &go->transform());
        b->_activated = engine::GameObject::Create("On", &go->transform());
        buttons.push_back(b);
        list.emplace_back(b);
      }
      if (!withGroup) return;
      group = engine::GameObject::Create("Group")->AddComponent<ui::RadioGroup>();
      group->_value = initial;
      group->_radioButtons = list;
      // Subscribing while the scene is still being built means an event raised as it comes up
      // would be counted too, which gives the check for zero events after opening its meaning.
      changes = group->OnValueChanged().Subscribe([this] { ++raised; });
    });
  }

  // "1" for a button that shows only its on look, "0" for only its off look, "?" otherwise.
  std::string Looks() const {
    std::string s;
    for (auto* b : buttons) {
      bool on = b->_activated->activeSelf(), off = b->_deactivated->activeSelf();
      s += on && !off ? '1' : (!on && off ? '0' : '?');
    }
    return s;
  }

  std::vector<ui::RadioButton*> buttons;
  ui::RadioGroup* group = nullptr;
  engine::Connection changes;
  int raised = 0;
};

TEST_F(RadioGroupTest, TheTemplateChoiceStartsOnWithoutAnEventAndTapsMoveIt) {
  OpenIndexGroup(1);
  // Buttons never activated start with both looks as authored; the chosen one shows "on".
  EXPECT_EQ(buttons[1]->_activated->activeSelf(), true);
  EXPECT_EQ(buttons[1]->_deactivated->activeSelf(), false);
  EXPECT_EQ(group->Value(), 1);
  EXPECT_EQ(raised, 0);

  engine::Tap(*world, buttons[2]->gameObject());
  // Button 0 still has both looks active, so neither branch in Looks matches and it gives "?";
  // button 1 shows its off look and button 2 its on look.
  EXPECT_EQ(Looks(), "?01") << "the first button was never switched";
  EXPECT_EQ(group->Value(), 2);
  EXPECT_EQ(group->GetCurrentButton(), buttons[2]);
  EXPECT_EQ(raised, 1);

  engine::Tap(*world, buttons[0]->gameObject());
  EXPECT_EQ(Looks(), "100");
  EXPECT_EQ(group->GetCurrentButton<ui::RadioButton>(), buttons[0]);
}

TEST_F(RadioGroupTest, TappingTheActiveButtonReactivatesItAndRaisesAgain) {
  OpenIndexGroup(0);
  engine::Tap(*world, buttons[0]->gameObject());
  engine::Tap(*world, buttons[0]->gameObject());
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(group->Value(), 0);
  EXPECT_TRUE(buttons[0]->_activated->activeSelf());
}

TEST_F(RadioGroupTest, AnIndexOutsideTheListTurnsEveryButtonOffAndKeepsTheValue) {
  OpenIndexGroup(2);
  engine::Tap(*world, buttons[1]->gameObject());
  group->PickValue(5);
  // Button 0 is left out of the comparison by substr(1); only buttons 1 and 2 are checked here.
  EXPECT_EQ(Looks().substr(1), "00");
  EXPECT_EQ(group->Value(), 1);
  EXPECT_EQ(group->GetCurrentButton(), nullptr);
  EXPECT_EQ(raised, 1) << "PickValue raises nothing";

  // Picking a null button raises the count from 1 to 2, whereas the out-of-range PickValue calls
  // before and after it leave the count alone.
  group->PickRadioButton(nullptr);
  EXPECT_EQ(raised, 2) << "choosing none is still a change";
  group->PickValue(-1);
  EXPECT_EQ(raised, 2);
}

TEST_F(RadioGroupTest, AButtonWithoutAGroupLogsOnEveryTap) {
  OpenIndexGroup(0, /*withGroup=*/false);
  engine::Log::Clear();
  engine::Tap(*world, buttons[1]->gameObject());
  engine::Tap(*world, buttons[1]->gameObject());
  int errors = 0;
  // The log was cleared after the scene opened, so the count covers the two taps alone; "Radio1"
  // is the name OpenIndexGroup gave to the button at index 1.
  for (const auto& line : engine::Log::Lines("log"))
    if (line.text.find("Radio button Radio1 group is null") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 2);
}

TEST_F(RadioGroupTest, AnIdGroupTurnsOnEveryButtonWithTheTappedIdAndRaisesOnEachTap) {
  std::vector<ColourButton*> colour;
  ColourGroup* ids = nullptr;
  Open([&, this] {
    ids = engine::GameObject::Create("Colours")->AddComponent<ColourGroup>();
    ids->_featuredObject = "blue";
    const char* names[] = {"red", "blue", "red"};
    for (int i = 0; i < 3; ++i) {
      auto* b = Touchable(std::string("Colour") + std::to_string(i), -3.0f + 3.0f * static_cast<float>(i))
                    ->AddComponent<ColourButton>();
      b->_id = names[i];
      colour.push_back(b);
      ids->_buttons.emplace_back(b);
    }
  });
  std::vector<std::string> announced;
  // Subscribed after the scene has opened, so the starting choice "blue" cannot appear in the
  // list.
  auto link = ids->OnActiveButtonChanged().Subscribe([&](const std::string& id) { announced.push_back(id); });
  EXPECT_EQ(ids->CurrentObject(), "blue");
  EXPECT_TRUE(colour[1]->on);

  engine::Tap(*world, colour[2]->gameObject());
  engine::Tap(*world, colour[2]->gameObject());
  EXPECT_TRUE(colour[0]->on && colour[2]->on) << "two buttons share the id";
  EXPECT_FALSE(colour[1]->on);
  EXPECT_EQ(announced, (std::vector<std::string>{"red", "red"}));

  // No button has the id "green", so all three go off, yet the id is still announced.
  ids->RefreshButtons("green");
  EXPECT_FALSE(colour[0]->on || colour[1]->on || colour[2]->on);
  EXPECT_EQ(announced.back(), "green");
}

}  // namespace
