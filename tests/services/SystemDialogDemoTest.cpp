/*
 * Runs the dialog demo component in a test world and drives it only through drawn buttons and
 * queued clicks. Each click goes through a world step to the native popup double, whose answer
 * comes back as a log line. Every click or answer is followed by a step before its result is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/GUI.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "sdk/NativePopup.h"
#include "services/IosNativeDebug.h"
#include "services/SystemDialogDemo.h"
#include "support/WorldFixture.h"
#include "ui/AndroidSystemDialogService.h"

namespace {

using canvas::GUI;

class SystemDialogDemoTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    sdk::NativePopup::SetCallbackMode(sdk::CallbackMode::Inline);
    world->BuildProjectContainer(
        [](di::Container& c) { c.Bind<ui::ISystemDialogService>().To<ui::AndroidSystemDialogService>().AsSingle(); });
    auto* go = engine::GameObject::Create("SystemDialogDemo");
    go->AddComponent<services::SystemDialogDemo>();
    // AddComponent builds the component outside the container, so its dependencies are injected by
    // hand, before the first step runs it.
    world->projectContainer().InjectGameObject(*go);
    Step();
  }
};

// The tops are 189 apart: 162 of button height plus a gap of 27.
TEST_F(SystemDialogDemoTest, ThreeButtonsShowDialogsWithOneTwoAndThreeAnswers) {
  const auto& drawn = GUI::Drawn();
  ASSERT_EQ(drawn.size(), 3u);
  // 1920 × 1080: buttons 672 × 162 at x 192, y 54, 243 and 432, font size 67.
  const float tops[] = {54, 243, 432};
  const char* labels[] = {"Dialog with one\npossible answer", "Dialog with two\npossible answers",
                          "Dialog with three\npossible answers"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(drawn[static_cast<size_t>(i)].rect, engine::Rect(192, tops[i], 672, 162)) << i;
    EXPECT_EQ(drawn[static_cast<size_t>(i)].text, labels[i]);
  }
  EXPECT_EQ(GUI::skin().button.fontSize, 67);

  for (int answers = 1; answers <= 3; ++answers) {
    SCOPED_TRACE(answers);
    // The point lies inside the button: for two answers y is 243 + 80 = 323, between 243 and 405,
    // and x 500 is between 192 and 864.
    GUI::QueueClick({500, tops[answers - 1] + 80});
    Step();
    auto shown = sdk::NativePopup::Top();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->title, "Dialog title");
    EXPECT_EQ(shown->message, "Dialog body");
    std::vector<std::string> expected;
    for (int i = 1; i <= answers; ++i) expected.push_back("Answer " + std::to_string(i));
    EXPECT_EQ(shown->buttons, expected);
    // Button indexes start at 0, so this presses the last answer: with three answers, index 2 logs
    // "Answer 3 click".
    ASSERT_TRUE(sdk::NativePopup::PressButton(static_cast<size_t>(answers - 1)));
    Step();
    EXPECT_TRUE(engine::Log::Contains("log", "Answer " + std::to_string(answers) + " click"));
  }
  // y 100 falls in the first button, 54 to 216. This dialog is closed without choosing an answer,
  // which has its own log line.
  GUI::QueueClick({500, 100});
  Step();
  ASSERT_TRUE(sdk::NativePopup::Dismiss());
  Step();
  EXPECT_TRUE(engine::Log::Contains("log", "dissmis"));

  // The other platform's log bridge does nothing here.
  services::IosNativeDebug().Log("x");
  services::IosNativeDebug::_iosLog("x");
}

}  // namespace
