#include <gtest/gtest.h>

#include "canvas/GUI.h"
#include "engine/GameObject.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "physics/InputDriver.h"

namespace {

using canvas::GUI;
using engine::Rect;

// A demo overlay like a debug console: a box and two buttons.
class Overlay : public engine::Behaviour {
 public:
  int okPresses = 0, cancelPresses = 0;
  void OnGUI() override {
    canvas::GUIStyle style{17, kit::TextAnchor::LowerLeft};
    GUI::Box({0, 0, 400, 100}, "log\n", style);
    if (GUI::Button({10, 200, 100, 50}, "OK")) ++okPresses;
    if (GUI::Button({10, 200, 100, 50}, "Cancel")) ++cancelPresses;  // same place, drawn later
  }
};

TEST(GuiTest, RecordsEachPassAndPressesTheFirstButtonUnderAClick) {
  engine::World world;
  auto* overlay = engine::GameObject::Create("overlay")->AddComponent<Overlay>();
  world.Step();
  ASSERT_EQ(GUI::Drawn().size(), 3u);
  EXPECT_EQ(GUI::Drawn()[0].kind, canvas::GuiCommand::Kind::Box);
  EXPECT_EQ(GUI::Drawn()[0].fontSize, 17);
  EXPECT_EQ(GUI::Drawn()[0].alignment, kit::TextAnchor::LowerLeft);
  EXPECT_EQ(GUI::Drawn()[0].text, "log\n");
  EXPECT_EQ(GUI::Drawn()[1].alignment, kit::TextAnchor::MiddleCenter);  // the skin's button style

  GUI::QueueClick({50, 220});
  world.Step();
  EXPECT_EQ(overlay->okPresses, 1);
  EXPECT_EQ(overlay->cancelPresses, 0);
  EXPECT_TRUE(GUI::Drawn()[1].clicked);
  EXPECT_EQ(GUI::Drawn().size(), 3u);  // a new pass, not appended to the last one

  // A click in a pass that draws no button is dropped, not kept for a later pass.
  overlay->SetEnabled(false);
  GUI::QueueClick({50, 220});
  world.Step();
  EXPECT_TRUE(GUI::Drawn().empty());
  overlay->SetEnabled(true);
  world.Step();
  EXPECT_EQ(overlay->okPresses, 1);
}

TEST(GuiTest, ATouchEndingInsideAButtonPressesIt) {
  engine::Settings::Reset();
  engine::World world;
  auto* overlay = engine::GameObject::Create("overlay")->AddComponent<Overlay>();
  float h = static_cast<float>(engine::Screen::height());
  engine::Hold(true, engine::Vector2{50, h - 225});  // touches count from the bottom left
  world.Step();
  EXPECT_EQ(overlay->okPresses, 0);  // not while the finger is down
  engine::Hold(false);
  world.Step();
  EXPECT_EQ(overlay->okPresses, 1);
  engine::TapAt(world, {50, h - 300});  // below the button
  EXPECT_EQ(overlay->okPresses, 1);
}

}  // namespace
