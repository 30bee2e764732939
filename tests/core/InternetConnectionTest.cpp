/*
 * Checks how the connectivity service chooses between its success and failure callbacks, and which
 * native dialog it puts up when the network is gone. Each test builds the service from a project
 * container, changes the engine's reachability setting or a player preference where it needs to,
 * and then plays the user by pressing a button or dismissing the popup. A close action is expected
 * only after a frame has been stepped, because the popup's answer does not enter game code
 * directly. The popup and the settings are static state shared by all the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DebugService.h"
#include "core/InternetConnectionInstaller.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Prefs.h"
#include "sdk/NativePopup.h"
#include "support/WorldFixture.h"
#include "ui/AndroidSystemDialogService.h"
#include "ui/EditorInternetConnection.h"
#include "ui/GoogleSheetsLocalizationController.h"
#include "ui/InternetConnection.h"
#include "ui/LocalizationInstaller.h"

namespace {

using core::LostInternetMessage;

constexpr const char* kTransitionBody = "There is no internet connection. Please check your connection and try again.";
constexpr const char* kWatchAdsBody =
    "There is no internet connection, so the video cannot play. Please check your connection and try again.";

class InternetConnectionTest : public testing_support::WorldFixture {
 protected:
  // The callback mode is static, so it is set to Inline before each test; the worker thread test
  // switches it again in its own body.
  void SetUp() override {
    WorldFixture::SetUp();
    sdk::NativePopup::SetCallbackMode(sdk::CallbackMode::Inline);
  }

  // The type argument selects the implementation that the installer binds. The result comes back
  // as the interface, so the same calls can drive the device class and the editor class.
  template <class T = ui::InternetConnection>
  core::IInternetConnection& Build() {
    world->BuildProjectContainer([](di::Container& c) {
      c.BindInterfacesAndSelfTo<core::DebugService>().AsSingle();
      c.Bind<ui::ISystemDialogService>().To<ui::AndroidSystemDialogService>().AsSingle();
      ui::LocalizationInstaller<ui::GoogleSheetsLocalizationController>::Install(c);
      core::InternetConnectionInstaller<T>::Install(c);
    });
    return world->projectContainer().Resolve<core::IInternetConnection>();
  }

  // May be called after Build(): the table test below shows one service instance following this
  // setting from row to row.
  static void GoOffline() {
    engine::Settings::Get().internetReachability = engine::NetworkReachability::NotReachable;
  }

  // The user answers the native dialog; the answer reaches game code on the next frame.
  void Press(const std::string& label) {
    // A fatal assertion inside a helper returns only from the helper. If no such button is
    // showing, the failure is recorded, the frame is not stepped, and the calling test goes on.
    ASSERT_TRUE(sdk::NativePopup::PressButton(label));
    Step();
  }
  void Dismiss() {
    ASSERT_TRUE(sdk::NativePopup::Dismiss());
    Step();
  }

  std::vector<std::string> calls;
};

TEST_F(InternetConnectionTest, ReachabilityDecidesBetweenSuccessAndFailure) {
  struct Case {
    engine::NetworkReachability reachability;
    LostInternetMessage purpose;
    std::vector<std::string> expectedCalls;
    const char* expectedBody;  // null: no dialog
  };
  using R = engine::NetworkReachability;
  // The online rows use each purpose once, to show that the purpose does not matter while a
  // network is reachable. Offline, the purpose picks the body text, and none suppresses the dialog
  // but still runs the failure action.
  const Case cases[] = {
      {R::ReachableViaLocalAreaNetwork, LostInternetMessage::transition, {"success"}, nullptr},
      {R::ReachableViaCarrierDataNetwork, LostInternetMessage::watchAds, {"success"}, nullptr},
      {R::ReachableViaLocalAreaNetwork, LostInternetMessage::none, {"success"}, nullptr},
      {R::NotReachable, LostInternetMessage::transition, {"fail"}, kTransitionBody},
      {R::NotReachable, LostInternetMessage::watchAds, {"fail"}, kWatchAdsBody},
      {R::NotReachable, LostInternetMessage::none, {"fail"}, nullptr},
  };
  auto& internet = Build();
  for (const Case& c : cases) {
    // Packs both enums into one number, so that a failure message tells which row it came from.
    SCOPED_TRACE(static_cast<int>(c.reachability) * 10 + static_cast<int>(c.purpose));
    // One service instance serves all the rows, so the popup and the call log are emptied between
    // them. A dialog left by an earlier row would otherwise show up in the Top() check of a row
    // that expects none.
    sdk::NativePopup::Reset();
    sdk::NativePopup::SetCallbackMode(sdk::CallbackMode::Inline);
    calls.clear();
    engine::Settings::Get().internetReachability = c.reachability;

    EXPECT_EQ(internet.IsInternetExists(), c.reachability != R::NotReachable);
    internet.CheckConnection([&] { calls.push_back("success"); }, [&] { calls.push_back("fail"); }, c.purpose);
    // Checked before the dialog is answered: the failure action runs inside CheckConnection() and
    // does not wait for the user.
    EXPECT_EQ(calls, c.expectedCalls);
    auto shown = sdk::NativePopup::Top();
    if (!c.expectedBody) {
      EXPECT_FALSE(shown.has_value());
      continue;
    }
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->title, "Attention");
    EXPECT_EQ(shown->message, c.expectedBody);
    EXPECT_EQ(shown->buttons, std::vector<std::string>{"OK"});
    Press("OK");
    EXPECT_EQ(calls, c.expectedCalls) << "closing the dialog calls nothing further";
  }
}

TEST_F(InternetConnectionTest, OfflineWithoutFailureActionOnlyShowsTheDialog) {
  auto& internet = Build();
  GoOffline();
  // A null failure action is accepted: the dialog still appears, and closing it calls nothing.
  internet.CheckConnection([&] { calls.push_back("success"); }, nullptr, LostInternetMessage::watchAds);
  ASSERT_TRUE(sdk::NativePopup::Top().has_value());
  EXPECT_EQ(sdk::NativePopup::Top()->message, kWatchAdsBody);
  Dismiss();
  EXPECT_TRUE(calls.empty());
}

TEST_F(InternetConnectionTest, CloseActionRunsOnceByButtonOrDismissal) {
  auto& internet = Build();
  int closed = 0;
  internet.ShowLostInternetMessage(LostInternetMessage::transition, [&] { ++closed; });
  EXPECT_EQ(closed, 0) << "the dialog answers later";
  Press("OK");
  EXPECT_EQ(closed, 1);

  internet.ShowLostInternetMessage(LostInternetMessage::transition, [&] { ++closed; });
  Dismiss();
  EXPECT_EQ(closed, 2);
  // Extra frames would reveal an answer that is delivered a second time.
  Step(3);
  EXPECT_EQ(closed, 2);

  internet.ShowLostInternetMessage(LostInternetMessage::none, [&] { ++closed; });
  EXPECT_FALSE(sdk::NativePopup::Top().has_value());
}

TEST_F(InternetConnectionTest, AnswerFromThePopupsOwnThreadReachesTheMainThread) {
  sdk::NativePopup::SetCallbackMode(sdk::CallbackMode::Worker);
  auto& internet = Build();
  int closed = 0;
  internet.ShowLostInternetMessage(LostInternetMessage::watchAds, [&] { ++closed; });
  // Pressed directly rather than through Press(), which would also step the frame and so hide the
  // gap that this test is about.
  ASSERT_TRUE(sdk::NativePopup::PressButton("OK"));
  // Once the worker has finished, a count of 0 means that the answer is waiting for a frame, not
  // that it is still on its way.
  sdk::NativePopup::WaitIdle();
  EXPECT_EQ(closed, 0) << "game code runs only in a frame";
  Step();
  EXPECT_EQ(closed, 1);
}

TEST_F(InternetConnectionTest, EditorTwinPretendsOfflineAndIgnoresDismissal) {
  auto& internet = Build<ui::EditorInternetConnection>();
  EXPECT_TRUE(internet.IsInternetExists());
  // The preference alone makes the editor class report offline; the reachability setting is not
  // touched in this test.
  engine::PlayerPrefs::SetInt(ui::EditorInternetConnection::kCheckerPrefsKey, 1);
  EXPECT_FALSE(internet.IsInternetExists());

  internet.CheckConnection([&] { calls.push_back("success"); }, [&] { calls.push_back("fail"); },
                           LostInternetMessage::transition);
  EXPECT_EQ(calls, std::vector<std::string>{"fail"});
  // Closes the dialog that CheckConnection() opened, so that the following answers go to the new
  // ones.
  Dismiss();

  int closed = 0;
  internet.ShowLostInternetMessage(LostInternetMessage::transition, [&] { ++closed; });
  Dismiss();
  EXPECT_EQ(closed, 0);
  internet.ShowLostInternetMessage(LostInternetMessage::transition, [&] { ++closed; });
  Press("OK");
  // A count of 1 also shows that the action of the dismissed dialog was dropped and not kept for
  // later, which would have made it 2.
  EXPECT_EQ(closed, 1);
}

}  // namespace
