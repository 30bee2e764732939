/*
 * Fixes who gets a back-key press when several parts of the game could take it. A showing
 * cross-promotion view comes first, even during a load; otherwise an open popup takes the press.
 * With neither, the Runner scene clicks its back button, while MainMenu and City bring up the
 * close-app dialog. SetUp registers templates, and the container and scene wait for StartIn, which
 * each test calls before it opens popups or presses the key.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/EmptyScenes.h"
#include "content/LoadscreenContent.h"
#include "content/PopupContent.h"
#include "core/DebugService.h"
#include "core/IBackButtonListiner.h"
#include "core/LevelChangerInstaller.h"
#include "core/LoadscreenManager.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "kit/UIItem.h"
#include "physics/InputDriver.h"
#include "sdk/NativePopup.h"
#include "support/WorldFixture.h"
#include "ui/AndroidSystemDialogService.h"
#include "ui/BackButtonController.h"
#include "ui/GoogleSheetsLocalizationController.h"
#include "ui/LocalizationInstaller.h"
#include "ui/PopupManager.h"

namespace {

using core::LevelId;
using ui::PopupId;

// A full-screen cross-promotion view stand-in.
class FakeAdView : public core::IBackButtonListiner {
 public:
  // Tests flip this flag between presses, so one bound view can step in and out of the way during
  // a run.
  bool ActivateForBackButton() const override { return showing; }
  void BackButtonClick() override { ++clicks; }
  bool showing = false;
  int clicks = 0;
};

class BackKeyTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // The dialogs are reached through static calls, so one left open by an earlier test would be
    // counted by OpenDialogs here.
    sdk::NativePopup::Reset();
    sdk::NativePopup::SetCallbackMode(sdk::CallbackMode::Inline);
    content::RegisterLoadscreenContent();
    content::RegisterPopupContent();
    // Two rows of the app's popup table, drawn as plain windows.
    const engine::Template* window = engine::Templates::Find(content::kGenericWindowPopupPath);
    engine::Templates::Register("Popups/PopupSettings", *window);
    engine::Templates::Register("Popups/PopupZindlesTablet", *window);
  }
  void TearDown() override {
    sdk::NativePopup::Reset();
    WorldFixture::TearDown();
  }

  void StartIn(LevelId level) {
    // All three scenes are registered whichever one the test starts in, because the back button
    // can lead to another: from Runner it loads MainMenu.
    for (LevelId l : {LevelId::MainMenu, LevelId::Runner, LevelId::City})
      world->RegisterScene(core::LevelIdName(l), [l](engine::SceneBuilder& b) { content::BuildEmptyScene(b, l); });
    world->BuildProjectContainer([this](di::Container& c) {
      c.BindInterfacesTo<core::DebugService>().AsSingle();
      c.Bind<ui::ISystemDialogService>().To<ui::AndroidSystemDialogService>().AsSingle();
      core::LevelChangerInstaller::Install<core::LoadscreenManager>(c, engine::Templates::Find(content::kLoadscreenPath));
      c.Bind<ui::PopupManager>().FromComponentInNewPrefabResource(content::kPopupsCameraPath).AsSingle().NonLazy();
      ui::LocalizationInstaller<ui::GoogleSheetsLocalizationController>::Install(c);
      // Bound only if adView is already set. This runs inside StartIn, so a test that wants the
      // view must assign the pointer before calling it.
      if (adView) c.Bind<core::IBackButtonListiner>().WithId("CrosspromoAdView").FromInstance(adView).AsSingle();
    });
    world->LoadScene(core::LevelIdName(level));
    Step();
    popups = &world->projectContainer().Resolve<ui::PopupManager>();
  }
  void Open(PopupId id) {
    popups->ShowPopup(id);
    Advance(0.5);
  }
  void Back() {
    engine::PressBack(*world);
    // Half a second passes after the press, so the checks see the settled state. Tests that look
    // at the moment of the press call PressBack directly.
    Advance(0.5);
  }
  engine::GameObject* Named(const std::string& name) const {
    for (auto* go : world->AllObjects())
      if (go->name == name) return go;
    return nullptr;
  }
  int OpenDialogs() const { return static_cast<int>(sdk::NativePopup::Open().size()); }
  std::string Scene() const { return world->activeScene()->name(); }

  ui::PopupManager* popups = nullptr;
  FakeAdView* adView = nullptr;
};

// Two popups take two presses: the first leaves one open, Settings, and the second leaves none.
// Neither press goes on to the close-app dialog, even the one that closes the last popup.
TEST_F(BackKeyTest, AnOpenPopupTakesThePressAndOnlyTheTopOneCloses) {
  StartIn(LevelId::MainMenu);
  Open(PopupId::Settings);
  Open(PopupId::ZindlesTablet);
  Back();
  EXPECT_EQ(popups->LastPopupId(), PopupId::Settings);
  EXPECT_EQ(popups->Popups().size(), 1u);
  EXPECT_EQ(OpenDialogs(), 0) << "the close-app button waits until no popup is open";
  Back();
  EXPECT_FALSE(popups->IsAnyPopupsOpened());
  EXPECT_EQ(OpenDialogs(), 0);
}

TEST_F(BackKeyTest, WithoutAPopupTheScenesBackButtonIsPressedAndAPressDuringTheLoadScreenIsIgnored) {
  StartIn(LevelId::Runner);
  auto* back = Named("BackButton")->GetComponent<kit::UIItem>();
  int clicks = 0;
  auto counted = back->OnClick().Subscribe([&] { ++clicks; });

  // Pressed without the wait in Back, so that the load screen is still up when the next press
  // comes.
  engine::PressBack(*world);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Named("Loadscreen(Clone)")->GetComponent<core::LoadscreenManager>()->IsLoadScreenShowed());
  engine::PressBack(*world);  // the screen is still up over the runner
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Scene(), "Runner");

  // The load gets at most three seconds. The wait itself does not fail on a timeout, so the check
  // after it does.
  world->AdvanceUntil([&] { return Scene() == "MainMenu"; }, 3.0);
  EXPECT_EQ(Scene(), "MainMenu");
}

// Follows one dialog through its answers: a second press while it is open adds none, No closes it
// and lets the next press ask again, and Yes requests the quit.
TEST_F(BackKeyTest, WithNothingElseTheCloseAppDialogAsksBeforeQuitting) {
  StartIn(LevelId::MainMenu);
  Back();
  auto dialog = sdk::NativePopup::Top();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->title, "Attention");
  EXPECT_EQ(dialog->message, "Do you want to leave the candy factory?");
  EXPECT_EQ(dialog->buttons, (std::vector<std::string>{"Yes", "No"}));

  Back();
  EXPECT_EQ(OpenDialogs(), 1) << "one dialog at a time";

  ASSERT_TRUE(sdk::NativePopup::PressButton("No"));
  Step();
  EXPECT_FALSE(world->quitRequested());
  Back();
  EXPECT_EQ(OpenDialogs(), 1) << "asked again after no";

  ASSERT_TRUE(sdk::NativePopup::PressButton("Yes"));
  Step();
  EXPECT_TRUE(world->quitRequested());
}

// Closing the dialog without choosing an answer counts as Yes, not as No.
TEST_F(BackKeyTest, DismissingTheCloseAppDialogQuitsToo) {
  StartIn(LevelId::City);
  Back();
  ASSERT_EQ(OpenDialogs(), 1);
  ASSERT_TRUE(sdk::NativePopup::Dismiss());
  Step();
  EXPECT_TRUE(world->quitRequested());
}

TEST_F(BackKeyTest, TheCityClosesTheZindlesTabletLikeAnyPopup) {
  StartIn(LevelId::City);
  Open(PopupId::ZindlesTablet);
  Back();
  EXPECT_FALSE(popups->IsAnyPopupsOpened());
  EXPECT_EQ(OpenDialogs(), 0);
}

TEST_F(BackKeyTest, AShowingCrossPromotionViewComesFirstEvenDuringALoad) {
  FakeAdView view;
  adView = &view;
  StartIn(LevelId::Runner);
  Open(PopupId::Settings);
  view.showing = true;
  Back();
  EXPECT_EQ(view.clicks, 1);
  EXPECT_TRUE(popups->IsAnyPopupsOpened()) << "the popup stays";

  view.showing = false;
  Back();  // closes the popup
  Back();  // the back button starts the load
  view.showing = true;
  // A press during a load is otherwise ignored, so the count going from 1 to 2 shows that the view
  // is asked before the load screen can swallow the press.
  engine::PressBack(*world);
  EXPECT_EQ(view.clicks, 2);
}

}  // namespace
