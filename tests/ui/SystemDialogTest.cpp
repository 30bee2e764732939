/*
 * Shows dialogs through the Android dialog service and then plays the user's part on the native
 * popup, pressing a button or dismissing it. The actions built by Dialog append their caption, or
 * "dismiss", to ran, which therefore records what ran and in what order. An action takes effect in
 * a frame, so the tests call Step between the press and the check of ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "sdk/NativePopup.h"
#include "support/WorldFixture.h"
#include "ui/AndroidSystemDialogService.h"

namespace {

using ui::MobileSystemDialog;
using ui::MobileSystemDialogButton;

class SystemDialogTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    sdk::NativePopup::SetCallbackMode(sdk::CallbackMode::Inline);
  }

  MobileSystemDialog Dialog(std::vector<std::string> labels, bool withDismiss = true) {
    std::vector<MobileSystemDialogButton> buttons;
    // The caption is captured by value: l refers into labels, which is gone once Dialog has
    // returned, while the action runs later.
    for (const auto& l : labels) buttons.emplace_back(l, [this, l] { ran.push_back(l); });
    // Without a dismiss action the dialog receives an empty function, which the service has to
    // accept.
    return MobileSystemDialog("Title", "Body", std::move(buttons),
                              withDismiss ? std::function<void()>([this] { ran.push_back("dismiss"); }) : nullptr);
  }

  ui::AndroidSystemDialogService service;
  std::vector<std::string> ran;
};

TEST_F(SystemDialogTest, ButtonsShowInOrderAndOnlyTheTappedOneRuns) {
  service.Show(Dialog({"Yes", "No"}));
  auto shown = sdk::NativePopup::Top();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->title, "Title");
  EXPECT_EQ(shown->message, "Body");
  EXPECT_EQ(shown->buttons, (std::vector<std::string>{"Yes", "No"}));

  // Button indexes start at zero, so 1 is "No".
  ASSERT_TRUE(sdk::NativePopup::PressButton(1));
  EXPECT_TRUE(ran.empty()) << "actions run in a frame, on the main thread";
  Step();
  EXPECT_EQ(ran, std::vector<std::string>{"No"});
  EXPECT_FALSE(sdk::NativePopup::Top().has_value());
}

TEST_F(SystemDialogTest, DismissRunsOnlyTheDismissAction) {
  service.Show(Dialog({"OK"}));
  sdk::NativePopup::Dismiss();
  Step();
  EXPECT_EQ(ran, std::vector<std::string>{"dismiss"});

  // Cleared so that the second half can prove that a dismissal with no action is still accepted
  // and adds nothing.
  ran.clear();
  service.Show(Dialog({"OK"}, false));
  EXPECT_TRUE(sdk::NativePopup::Dismiss());
  Step();
  EXPECT_TRUE(ran.empty());
}

TEST_F(SystemDialogTest, FourthAndRepeatedButtonsDoNotAppear) {
  // The repeat is dropped before the limit of three applies: A, A, B, C, D becomes A, B, C, D and
  // then loses D. Limiting first would have left only A and B.
  service.Show(Dialog({"A", "A", "B", "C", "D"}));
  auto shown = sdk::NativePopup::Top();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->buttons, (std::vector<std::string>{"A", "B", "C"}));
  sdk::NativePopup::PressButton("A");
  Step();
  EXPECT_EQ(ran, std::vector<std::string>{"A"}) << "the first of the repeated captions is the one shown";
}

TEST_F(SystemDialogTest, ButtonWithoutActionOnlyCloses) {
  // A dismiss action is supplied to show that a button press does not fall back on it.
  service.Show(MobileSystemDialog("T", "B", {MobileSystemDialogButton("OK", nullptr)}, [this] { ran.push_back("dismiss"); }));
  sdk::NativePopup::PressButton("OK");
  Step();
  EXPECT_TRUE(ran.empty());
  EXPECT_FALSE(sdk::NativePopup::Top().has_value());
}

TEST_F(SystemDialogTest, NothingShowsOffAndroid) {
  // The service already exists as a fixture member, so the platform has to be respected when Show
  // is called.
  engine::Settings::Get().platform = engine::RuntimePlatform::IPhonePlayer;
  service.Show(Dialog({"OK"}));
  EXPECT_FALSE(sdk::NativePopup::Top().has_value());
  // Stronger than having no popup on top, which would also hold if one had been opened and closed.
  EXPECT_TRUE(sdk::NativePopup::Calls().empty());
}

}  // namespace
