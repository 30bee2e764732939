/*
 * Drives the app's debug panel from the outside: all tests here but the separator one install the
 * full project container, load the first scene, then act through simulated touches, canvas clicks
 * or direct calls. The fixture's helpers find the panel, its module buttons and labelled entries
 * afresh, so they also serve after a restart. Results are read from component state, from lines in
 * the "debug" log and from stored preferences. Two kinds of state outlive a world: the unlock
 * flag, which is static to the process, and the preferences, which a test checks by restarting and
 * starting the app again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "ads/mediation/AmtNativeAdsService.h"
#include "ads/mediation/MediationTestSuiteController.h"
#include "app/GlobalInstaller.h"
#include "canvas/Text.h"
#include "ui/ILocalizationController.h"
#include "canvas/Button.h"
#include "canvas/Image.h"
#include "content/Scenes.h"
#include "core/IDebugService.h"
#include "core/InputBlockManager.h"
#include "core/LevelChanger.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "physics/InputDriver.h"
#include "sdk/LocalNotifications.h"
#include "services/AnalyticsDebugModule.h"
#include "services/AppInfoDebugModule.h"
#include "services/DebugBaseButton.h"
#include "services/DebugGameActions.h"
#include "services/DebugModuleButton.h"
#include "services/DebugPanel.h"
#include "services/DebugSeparatorLabel.h"
#include "services/FpsMetre.h"
#include "services/ModulesListScrollableObject.h"
#include "services/SettingsDebugModule.h"
#include "support/WorldFixture.h"
#include "ui/AbstractDebugActivationButton.h"

namespace {

using services::DebugPanel;

// Counts its own activations, so a test can tell "unlocked by another button's hold" (Availability
// is true) apart from "acted" (the counter rises).
class SecondActivationButton : public ui::AbstractDebugActivationButton {
 public:
  int activations = 0;

 protected:
  void Activation() override { ++activations; }
};

// Reaches into panel members such as _modules directly. StartApp has to come before any helper
// that uses the panel, as the helpers resolve it from the project container.
class DebugPanelTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // The unlock is static and outlives the world, so it is cleared on both sides of a test: here
    // against a flag left by earlier code in the process, in TearDown so that later tests start
    // locked.
    ui::AbstractDebugActivationButton::ResetUnlock();
  }
  void TearDown() override {
    ui::AbstractDebugActivationButton::ResetUnlock();
    WorldFixture::TearDown();
  }
  // The order matters: the build flag is set first so that installation and the first scene
  // already see it, and the content is registered before a scene is asked for by name. The closing
  // step gives the loaded scene one frame before a test looks at it.
  void StartApp(bool debugBuild) {
    engine::Settings::Get().isDebugBuild = debugBuild;
    content::RegisterContent(*world);
    world->BuildProjectContainer([](di::Container& c) { app::InstallProject(c); });
    world->LoadScene(content::kFirstScene);
    Step();
  }
  // Resolved anew at each call, so after Restart and StartApp it gives the new world's panel; a
  // pointer kept from before the restart must not be used. It may be null, which the first test
  // asserts against.
  DebugPanel* Panel() { return world->projectContainer().TryResolve<DebugPanel>(); }
  engine::GameObject& ActivationButton() { return *engine::GameObject::Find("DebugPanelActivationButton"); }
  // Presses at the target's screen point, lets one frame see the press, runs the given game time,
  // then releases at the same point and steps twice so the click is handled. The duration
  // therefore comes from frames, not from the wall clock. A failed assertion leaves just this
  // helper, and the calling test goes on.
  void HoldOn(engine::GameObject& target, double seconds) {
    auto point = engine::ScreenPointOf(target);
    ASSERT_TRUE(point);
    engine::Hold(true, *point);
    Step();
    Advance(seconds);
    engine::Hold(false, *point);
    Step(2);
  }
  // Compares the whole line: "panel open" does not match a longer line that contains it.
  static bool Traced(const std::string& text) {
    for (const auto& l : engine::Log::Lines("debug"))
      if (l.text == text) return true;
    return false;
  }
  static int CountTraced(const std::string& text) {
    int n = 0;
    for (const auto& l : engine::Log::Lines("debug")) n += l.text == text;
    return n;
  }
  // Clicks the button component directly, without a touch and its hit test. That is why it can
  // still press the panel's own buttons while the open panel blocks game input. Tests of the
  // blocking itself use engine::Tap instead.
  static void ClickCanvas(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    ASSERT_TRUE(go->GetComponent<canvas::Button>()->Click()) << name;
  }
  // Gives the first module whose dynamic type fits, or null. The pointer is borrowed from the
  // panel's smart pointers and is good only as long as that panel lives.
  template <class M>
  M* Module() {
    for (const auto& m : Panel()->_modules)
      if (auto* typed = dynamic_cast<M*>(m.get())) return typed;
    return nullptr;
  }
  // Keeps the order of the list, so an index here can be matched with the same index in _modules,
  // as the module switching test does.
  std::vector<services::DebugModuleButton*> ModuleButtons() {
    std::vector<services::DebugModuleButton*> out;
    for (const auto& item : Panel()->_modulesListScrollableObject->Items())
      out.push_back(item->gameObject().GetComponent<services::DebugModuleButton>());
    return out;
  }
  // Matches the label of the moment, or gives null. A toggle changes its label when clicked ("FPS
  // metre: disabled" becomes "FPS metre: enabled"), so look it up by its current state and keep
  // the pointer for later clicks.
  static services::DebugBaseButton* ButtonLabelled(services::AbstractScrollableObject& module, const std::string& label) {
    for (const auto& item : module.Items())
      if (auto* b = item->gameObject().GetComponent<services::DebugBaseButton>(); b && b->Label() == label) return b;
    return nullptr;
  }
  // Needs an enabled and closed panel, since a disabled one does not open and the open button is
  // hidden while the panel is up. A name that matches no button clicks nothing and reports no
  // failure here.
  void OpenModule(const std::string& name) {
    ClickCanvas("DebugPanelOpenButton");
    for (auto* b : ModuleButtons())
      if (b->Label() == name) b->gameObject().GetComponent<canvas::Button>()->Click();
  }
};

// Walks the states in order: locked, too short a hold, a clock jump, a long enough hold that
// unlocks only, a tap that enables, and a restart that keeps the choice. Each stage relies on the
// state left by the one before.
TEST_F(DebugPanelTest, AReleaseBuildUnlocksOnlyAfterALongHoldAndTheNextClickEnablesForGood) {
  StartApp(false);
  DebugPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->Enabled());
  EXPECT_FALSE(panel->gameObject().activeSelf());

  // Made before the unlock and never touched, so its counter must stay at 0 while its Availability
  // turns true.
  auto* second = engine::GameObject::Create("Second")->AddComponent<SecondActivationButton>();
  ASSERT_TRUE(engine::Tap(*world, ActivationButton()));
  HoldOn(ActivationButton(), 1.0);
  EXPECT_FALSE(panel->Enabled());
  EXPECT_FALSE(ui::AbstractDebugActivationButton::Unlocked());
  // A change of the wall clock during a short hold unlocks nothing.
  auto point = *engine::ScreenPointOf(ActivationButton());
  engine::Hold(true, point);
  Step();
  // Moves the clock an hour ahead while the press lasts about a frame. A hold timed by UtcNow
  // would count as long and unlock here.
  engine::Time::SetUtcNow(engine::Time::UtcNow() + std::chrono::hours(1));
  engine::Hold(false, point);
  Step(2);
  EXPECT_FALSE(ui::AbstractDebugActivationButton::Unlocked());

  // The extra 0.1 s carries the hold clearly past the threshold, so rounding to whole frames
  // cannot leave it just short.
  HoldOn(ActivationButton(), ui::AbstractDebugActivationButton::UnlockHoldSeconds + 0.1);
  EXPECT_TRUE(ui::AbstractDebugActivationButton::Unlocked());
  EXPECT_FALSE(panel->Enabled()) << "the unlocking click does not act";
  EXPECT_FALSE(Traced("panel enabled"));

  ASSERT_TRUE(engine::Tap(*world, ActivationButton()));
  EXPECT_TRUE(panel->Enabled());
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_TRUE(Traced("panel enabled"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("DEBUG_PANEL_ENABLED"), 1);
  EXPECT_EQ(second->activations, 0);
  EXPECT_TRUE(second->Availability());  // the unlock is shared: the other button acts at its next click

  Restart();
  // Restart replaces the world but not the process, so the static unlock would still be set.
  // Clearing it leaves the stored preference as the one reason for the panel to come up enabled.
  ui::AbstractDebugActivationButton::ResetUnlock();
  StartApp(false);
  EXPECT_TRUE(Panel()->Enabled()) << "the choice is stored";
}

TEST_F(DebugPanelTest, ADebugBuildStartsEnabledAndItsFirstClickDisables) {
  StartApp(true);
  ASSERT_TRUE(Panel()->Enabled());
  ASSERT_TRUE(engine::Tap(*world, ActivationButton()));
  EXPECT_FALSE(Panel()->Enabled());
  EXPECT_TRUE(Traced("panel disabled"));
  // The default of 1 makes a missing key fail the check: a 0 can only come from a value that was
  // really written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("DEBUG_PANEL_ENABLED", 1), 0);
}

// Checks the blocking through three signs at once: IsInputEnabled, the hidden open button and a
// tap that has no effect. It then covers closing, and last a disabled panel that is told to open.
TEST_F(DebugPanelTest, TheOpenPanelBlocksGameTouchesAndClosingUnblocksAndHidesTheView) {
  StartApp(true);
  DebugPanel* panel = Panel();
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_FALSE(Traced("panel close")) << "closing a closed panel is no event";
  ClickCanvas("DebugPanelOpenButton");
  EXPECT_TRUE(panel->IsOpen());
  EXPECT_FALSE(core::InputBlockManager::IsInputEnabled());
  EXPECT_FALSE(panel->_openButton->activeSelf());
  EXPECT_TRUE(Traced("panel open"));
  // The open panel blocks the toolkit touch of its own activation button too.
  ASSERT_TRUE(engine::Tap(*world, ActivationButton()));
  // The tap landed on the button that would switch the panel off, so a panel that is still enabled
  // shows the touch was blocked.
  EXPECT_TRUE(panel->Enabled());

  // A module has to be shown first, otherwise the checks after closing, a hidden view and no
  // current module, would hold without the close doing anything.
  ModuleButtons().front()->gameObject().GetComponent<canvas::Button>()->Click();
  EXPECT_TRUE(panel->ModuleView()->gameObject().activeSelf());
  ClickCanvas("DebugPanelCloseButton");
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_TRUE(core::InputBlockManager::IsInputEnabled());
  EXPECT_FALSE(panel->ModuleView()->gameObject().activeSelf());
  EXPECT_EQ(panel->ModuleView()->CurrentModule(), nullptr);
  EXPECT_TRUE(Traced("panel close"));

  panel->SetEnabled(false);
  // Asking a disabled panel to open must change nothing: input stays on, and the count of "panel
  // open" lines stays at the 1 from the earlier click.
  panel->SetState(true);
  EXPECT_TRUE(core::InputBlockManager::IsInputEnabled()) << "a disabled panel never blocks";
  EXPECT_EQ(CountTraced("panel open"), 1);
}

TEST_F(DebugPanelTest, ModuleButtonsSwitchTheViewWithColoursScrollAndHeight) {
  StartApp(true);
  DebugPanel* panel = Panel();
  std::vector<services::DebugModuleButton*> buttons = ModuleButtons();
  std::vector<std::string> labels;
  for (auto* b : buttons) labels.push_back(b->Label());
  // The order is part of the check, because the rest of the test uses indexes: 0 is AppInfo and 1
  // is Analytics, in the buttons as in _modules.
  EXPECT_EQ(labels, (std::vector<std::string>{"AppInfo", "Analytics", "Popups", "Scenes", "Settings",
                                              "Custome Module Example"}));
  ClickCanvas("DebugPanelOpenButton");
  buttons[0]->gameObject().GetComponent<canvas::Button>()->Click();
  EXPECT_EQ(buttons[0]->_image->color, services::DebugModuleButton::ActiveColor);
  EXPECT_EQ(panel->ModuleView()->_moduleTitleLabel->text, "AppInfo");
  auto* scroll = panel->ModuleView()->ScrollRectBuilder()->ScrollRect();
  EXPECT_FLOAT_EQ(scroll->content->height(), panel->_modules[0]->GetHeight());
  EXPECT_GT(scroll->content->height(), 0);
  // A position no switch would leave behind, used as a marker: it must survive a click on the
  // shown module's button, while a real switch puts the scroll back to 1.0, the top.
  scroll->SetVerticalNormalizedPosition(0.2f);

  buttons[0]->gameObject().GetComponent<canvas::Button>()->Click();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.2f) << "the shown module's button does nothing";
  EXPECT_EQ(CountTraced("module AppInfo"), 1);

  buttons[1]->gameObject().GetComponent<canvas::Button>()->Click();
  EXPECT_EQ(buttons[0]->_image->color, services::DebugModuleButton::InactiveColor);
  EXPECT_EQ(buttons[1]->_image->color, services::DebugModuleButton::ActiveColor);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  EXPECT_FLOAT_EQ(scroll->content->height(), 700);
  // Each module's entries hang under their own parent object, and switching turns the old parent
  // off and the new one on.
  EXPECT_FALSE(panel->_modules[0]->Parent()->gameObject().activeSelf());
  EXPECT_TRUE(panel->_modules[1]->Parent()->gameObject().activeSelf());
  EXPECT_EQ(panel->_modules[1]->Parent()->gameObject().name, "AnalyticsParent");
  EXPECT_TRUE(Traced("module Analytics"));
}

// The test screen's hidden button follows the same unlock as the panel's: one long hold on
// either unlocks both for the process.
TEST_F(DebugPanelTest, TheTestScreenOpensFromItsHiddenButtonAfterTheSharedUnlock) {
  StartApp(false);
  auto& screen = world->projectContainer().Resolve<ads::mediation::MediationTestSuiteController>();
  engine::GameObject& show = *engine::GameObject::Find("MediationTestSuiteShowButton");
  ASSERT_TRUE(engine::Tap(*world, show));
  EXPECT_FALSE(screen.IsShowed()) << "a release build needs the unlock";
  // The hold is on the panel's button, not on the test screen's, so the tap that follows can work
  // only if the two share one unlock.
  HoldOn(ActivationButton(), ui::AbstractDebugActivationButton::UnlockHoldSeconds + 0.1);
  EXPECT_FALSE(Panel()->Enabled()) << "the hold only unlocks";
  ASSERT_TRUE(engine::Tap(*world, show));
  EXPECT_TRUE(screen.IsShowed());
  EXPECT_FALSE(core::InputBlockManager::IsInputEnabled()) << "the open screen blocks game touches";
  EXPECT_EQ(screen._localizationLabel->text,
            world->projectContainer().Resolve<ui::ILocalizationController>().CurrentRawLanguageCode());
  EXPECT_FALSE(screen._localizationLabel->text.empty());
  ClickCanvas("MediationTestSuiteCloseButton");
  EXPECT_FALSE(screen.IsShowed());
  EXPECT_TRUE(core::InputBlockManager::IsInputEnabled());
  EXPECT_EQ(CountTraced("testsuite hide"), 1);
  // The services SDK's installer binds this build's native-ads service.
  EXPECT_NE(dynamic_cast<ads::mediation::AmtNativeAdsService*>(
                world->projectContainer().TryResolve<ads::mediation::INativeAdsService>()),
            nullptr);
}

TEST_F(DebugPanelTest, AppInfoListsTheAppFactsThenTheAdSdkVersions) {
  StartApp(true);
  auto* appInfo = Module<services::AppInfoDebugModule>();
  ASSERT_NE(appInfo, nullptr);
  std::vector<std::string> lines;
  // Entries without a label component are passed over, so the indexes below count labels and not
  // list items.
  for (const auto& item : appInfo->Items())
    if (auto* label = item->gameObject().GetComponent<services::AbstractLabel>()) lines.push_back(label->GetString());
  ASSERT_GE(lines.size(), 3u);
  // The title starts at 17 because "Common" with its two spaces on each side takes 10 of 40
  // characters, leaving 15 dashes in front, and 15 + 2 = 17.
  EXPECT_EQ(lines[0].find("Common"), 17u);
  EXPECT_EQ(lines[1].rfind("Graphic platform: ", 0), 0u);
  // The versions follow their separator, AdMob's last.
  auto separator = std::find_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("  Advertisment  ") != std::string::npos; });
  ASSERT_NE(separator, lines.end());
  // The separator must not be the last line, so at least one version follows it.
  EXPECT_LT(separator, lines.end() - 1);
  EXPECT_EQ(lines.back(), "AdMob: 6.0.0");
}

// An entry is identified by its owner's address together with its label. The same pair may be
// registered more than once, and an unregister removes one entry, not all that match.
TEST_F(DebugPanelTest, TheActionStripShowsOnlyWhileItHoldsButtonsAndALoadStartClearsIt) {
  StartApp(true);
  services::DebugGameActions* strip = Panel()->GameActions();
  ASSERT_NE(strip, nullptr);
  EXPECT_FALSE(strip->gameObject().activeSelf());
  int wins = 0;
  int owner = 0;
  // Two identical registrations give two buttons. Clicking the first must run one callback, so
  // wins ends at 1.
  strip->Register(&owner, "Win", [&] { ++wins; });
  strip->Register(&owner, "Win", [&] { ++wins; });
  EXPECT_EQ(strip->Count(), 2u);
  EXPECT_TRUE(strip->gameObject().activeSelf());
  strip->Buttons()[0]->gameObject().GetComponent<canvas::Button>()->Click();
  EXPECT_EQ(wins, 1);
  // Each call gets one half of the pair wrong, first the owner and then the label, and neither may
  // remove anything.
  strip->Unregister(&wins, "Win");
  strip->Unregister(&owner, "Lose");
  EXPECT_EQ(strip->Count(), 2u);
  strip->Unregister(&owner, "Win");
  EXPECT_EQ(strip->Count(), 1u);
  EXPECT_TRUE(strip->gameObject().activeSelf());

  // One "Win" is still registered at this point, so the empty strip afterwards is the work of the
  // load start. The check comes without a step, so the clearing has to happen within the call.
  world->projectContainer().Resolve<core::LevelChanger>().StartLoadLevel(core::LevelId::Factory, false);
  EXPECT_EQ(strip->Count(), 0u);
  EXPECT_FALSE(strip->gameObject().activeSelf()) << "an empty strip never stays up";
}

// Needs no running app. A title gets two spaces on each side and dashes up to 40 characters. "Odd"
// takes 3 + 4 = 7, and the 33 left split into 16 before and 17 after, so the spare dash goes
// right. An empty title gives 40 dashes without the spaces, 36 characters leave no room for
// dashes, and 40 characters make a line of 44 that is not cut.
TEST_F(DebugPanelTest, SeparatorsCentreTheirTitleInFortyDashes) {
  engine::GameObject* go = engine::GameObject::Create("Separator");
  auto* separator = go->AddComponent<services::DebugSeparatorLabel>();
  const std::string dashes(40, '-');
  const std::string t36(36, 'x');
  const std::string t40(40, 'y');
  const struct {
    std::string title, shown;
  } cases[] = {
      {"Common", std::string(15, '-') + "  Common  " + std::string(15, '-')},
      {"", dashes},
      {t36, "  " + t36 + "  "},
      {t40, "  " + t40 + "  "},
      {"Odd", std::string(16, '-') + "  Odd  " + std::string(17, '-')},
  };
  for (const auto& c : cases) {
    separator->SetTitle(c.title);
    EXPECT_EQ(separator->GetString(), c.shown) << c.title;
  }
}

TEST_F(DebugPanelTest, AnalyticsLinesAreStampedFilteredAndShownNewestFirstInBothViews) {
  StartApp(false);
  Panel()->SetEnabled(true);  // lines are collected while disabled; the filters need the open panel
  // 15:04:05 local time.
  engine::Time::SetLocalOffset(std::chrono::minutes(0));
  // Cuts the present time to midnight UTC and sets the hour on top, so the stamp does not depend
  // on when the test runs. With a zero offset 15:04:05 is also the local time, and the lines show
  // it on a twelve-hour clock as 03:04:05.
  auto day = std::chrono::floor<std::chrono::days>(engine::Time::UtcNow());
  engine::Time::SetUtcNow(day + std::chrono::hours(15) + std::chrono::minutes(4) + std::chrono::seconds(5));
  auto* analytics = Module<services::AnalyticsDebugModule>();
  ASSERT_NE(analytics, nullptr);
  auto& debug = world->projectContainer().Resolve<core::IDebugService>();
  debug.Log("ANALYTICS", "PROPERTY: test_property = 1");
  debug.Log("ANALYTICS", "Funnels: test_step");
  debug.Log("not an analytics line");
  // The module's own view and the overlay must show the same text at every stage, so the expected
  // text is taken from one and compared with the other.
  auto* moduleView = analytics->_debugPanelAnalyticsLogView.get();
  auto* overlay = analytics->_commonAnalyticsLogView.get();
  const std::string shown = moduleView->Text();
  // The text up to the first line break is the newest line: the funnel was logged after the
  // property and must stand above it.
  EXPECT_EQ(shown.substr(0, shown.find('\n')), "03:04:05: ANALYTICS: Funnels: test_step");
  EXPECT_NE(shown.find("\n03:04:05: ANALYTICS: PROPERTY: test_property = 1"), std::string::npos);
  EXPECT_EQ(overlay->Text(), shown);
  EXPECT_EQ(shown.find("not an analytics line"), std::string::npos);

  // Found by object name, because the button's label changes with each click.
  services::DebugBaseButton* filter = nullptr;
  for (const auto& b : analytics->_filtersSettings._filterButtons)
    if (b->gameObject().name.find("PROPERTY") != std::string::npos) filter = b.get();
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->Label(), "PROPERTY module: enabled");
  OpenModule("Analytics");
  filter->gameObject().GetComponent<canvas::Button>()->Click();
  EXPECT_EQ(filter->Label(), "PROPERTY module: disabled");
  EXPECT_EQ(moduleView->Text().find("PROPERTY"), std::string::npos);
  EXPECT_EQ(overlay->Text(), moduleView->Text());
  EXPECT_NE(moduleView->Text().find("Funnels: test_step"), std::string::npos);
  filter->gameObject().GetComponent<canvas::Button>()->Click();
  // Switching the filter back on restores the text exactly, so filtering hides lines and does not
  // drop them from the collection.
  EXPECT_EQ(moduleView->Text(), shown);
  EXPECT_EQ(overlay->Text(), shown);
}

TEST_F(DebugPanelTest, AnalyticsLinesLoggedOffTheMainThreadJoinInTheNextFrame) {
  StartApp(false);
  auto* analytics = Module<services::AnalyticsDebugModule>();
  auto& debug = world->projectContainer().Resolve<core::IDebugService>();
  // Starting the app may log analytics lines of its own, so the test measures growth and not an
  // absolute count.
  const size_t before = analytics->LogMessages().size();
  std::thread worker([&] { debug.Log("ANALYTICS", "CR_ADS: from a worker"); });
  // Joining first means the worker is done before the messages are read. The count must still be
  // the old one: the line waits until the main thread runs its next frame.
  worker.join();
  EXPECT_EQ(analytics->LogMessages().size(), before);
  Step();
  ASSERT_EQ(analytics->LogMessages().size(), before + 1);
  EXPECT_NE(analytics->_debugPanelAnalyticsLogView->Text().find("CR_ADS: from a worker"), std::string::npos);
}

// One click moves the alpha by 0.05, as the fall from 1 to 0.95 shows. From 0.3 six clicks down
// reach 0, so the other four of the ten test the lower stop. From 0 twenty clicks up reach 1, so
// the last ten of the thirty test the upper one.
TEST_F(DebugPanelTest, TheOverlayAlphaStopsAtBothEndsAndIsKeptOverARestart) {
  StartApp(true);
  auto* analytics = Module<services::AnalyticsDebugModule>();
  auto& overlay = analytics->_overlaySettings;
  EXPECT_FLOAT_EQ(overlay._overlayBg->color.a, 0.3f);
  EXPECT_EQ(overlay._alphaLabel->text, "0.3");
  for (int i = 0; i < 10; ++i) analytics->OverlayDecAlpha();
  EXPECT_FLOAT_EQ(overlay._overlayBg->color.a, 0.0f);
  EXPECT_EQ(overlay._alphaLabel->text, "0");
  for (int i = 0; i < 30; ++i) analytics->OverlayIncAlpha();
  EXPECT_FLOAT_EQ(overlay._overlayBg->color.a, 1.0f);
  // One step back from the end must show at once: clicks past the stop are not saved up.
  analytics->OverlayDecAlpha();
  EXPECT_EQ(overlay._alphaLabel->text, "0.95");

  EXPECT_EQ(overlay._button->Label(), "Log overlay: disabled");
  // Turned on just before the restart, so the check at the end shows that the alpha is kept but
  // the on state is not.
  overlay._button->Click();
  EXPECT_EQ(overlay._button->Label(), "Log overlay: enabled");
  EXPECT_TRUE(analytics->_commonAnalyticsLogView->gameObject().activeSelf());

  Restart();
  StartApp(true);
  auto* again = Module<services::AnalyticsDebugModule>();
  EXPECT_FLOAT_EQ(again->_overlaySettings._overlayBg->color.a, 0.95f);
  EXPECT_FALSE(again->_commonAnalyticsLogView->gameObject().activeSelf()) << "the overlay starts off";
}

TEST_F(DebugPanelTest, EveryPopupAndSceneButtonActsAndClosesThePanel) {
  StartApp(true);
  for (const char* moduleName : {"Popups", "Scenes"}) {
    services::AbstractDebugModule* module = nullptr;
    for (const auto& m : Panel()->_modules)
      if (m->ModuleName() == moduleName) module = m.get();
    ASSERT_NE(module, nullptr);
    ASSERT_FALSE(module->Items().empty());
    // Goes through the items while scenes are being loaded between the clicks, which works only
    // because the panel and its modules outlive a scene.
    for (const auto& item : module->Items()) {
      // Opened again for each item, since the click before it closed the panel.
      OpenModule(moduleName);
      item->gameObject().GetComponent<canvas::Button>()->Click();
      EXPECT_FALSE(Panel()->IsOpen()) << item->gameObject().GetComponent<services::DebugBaseButton>()->Label();
      Step(3);
    }
  }
  // Gives the last action time to play out, then checks that the panel is still there and enabled.
  Advance(5);
  EXPECT_TRUE(Panel()->Enabled());
}

TEST_F(DebugPanelTest, ClearCacheDeletesTheKeysAndOnlyTheFilesTheAppMade) {
  StartApp(false);
  Panel()->SetEnabled(true);
  const auto data = engine::Files::PersistentDataPath();
  engine::Files::CachePath();
  // std::ofstream creates no folders, so this file exists only if CachePath has made its folder;
  // the assertion below confirms that.
  std::ofstream(engine::Files::CachePath() / "cached.json") << "{}";
  // A file the app did not write, placed beside its own. Clearing has to leave it alone, so
  // emptying the whole data folder would fail the test.
  std::ofstream(data / "someone-elses.txt") << "keep";
  engine::PlayerPrefs::Save();
  ASSERT_TRUE(engine::Files::Exists(data / "AppCache"));

  auto* settings = Module<services::SettingsDebugModule>();
  OpenModule("Settings");
  services::DebugBaseButton* clear = ButtonLabelled(*settings, "Clear Cache");
  ASSERT_NE(clear, nullptr);
  clear->gameObject().GetComponent<canvas::Button>()->Click();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("DEBUG_PANEL_ENABLED"));
  EXPECT_FALSE(engine::Files::Exists(data / "AppCache"));
  EXPECT_FALSE(engine::Files::Exists(data / "device-id"));
  EXPECT_TRUE(engine::Files::Exists(data / "someone-elses.txt"));
  Advance(1);  // the app runs on

  // With the key gone a release build falls back to its default, a disabled panel.
  Restart();
  StartApp(false);
  EXPECT_FALSE(Panel()->Enabled());
}

TEST_F(DebugPanelTest, RestartLogoForgetsTheAnswersAndLoadsTheLogo) {
  StartApp(true);
  // Puts both answers in place first, so that their absence after the click means they were
  // deleted.
  engine::PlayerPrefs::SetInt("USER_AGE", 7);
  engine::PlayerPrefs::SetInt("TERMSOFUSE_ANSWERED", 1);
  auto* settings = Module<services::SettingsDebugModule>();
  OpenModule("Settings");
  // Starts with a level other than the expected one, so the last check passes only if the callback
  // ran with Logo.
  core::LevelId requested = core::LevelId::City;
  auto watch = world->projectContainer().Resolve<core::LevelChanger>().OnStartLoad().Subscribe(
      [&](core::LevelId l) { requested = l; });
  ButtonLabelled(*settings, "Restart logo")->gameObject().GetComponent<canvas::Button>()->Click();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("USER_AGE"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TERMSOFUSE_ANSWERED"));
  EXPECT_EQ(requested, core::LevelId::Logo);
}

TEST_F(DebugPanelTest, CreateTestPushesSchedulesOneSoonAndTheFiveRemindersHalfAMinuteApart) {
  StartApp(true);
  auto* settings = Module<services::SettingsDebugModule>();
  OpenModule("Settings");
  const size_t before = sdk::LocalNotifications::Scheduled().size();
  // Read right before the click with no frame between, so the fire times can be compared exactly.
  const auto now = engine::Time::LocalNow();
  ButtonLabelled(*settings, "Create Test Pushes")->gameObject().GetComponent<canvas::Button>()->Click();
  const auto scheduled = sdk::LocalNotifications::Scheduled();
  ASSERT_EQ(scheduled.size(), before + 6);
  // The first push comes after 10 s, then reminder i after 30 × i seconds: 30, 60, 90, 120 and
  // 150.
  const int seconds[] = {10, 30, 60, 90, 120, 150};
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(scheduled[before + i].fireTime - now, std::chrono::seconds(seconds[i])) << i;
  EXPECT_EQ(scheduled[before].text, "test");
}

TEST_F(DebugPanelTest, TheFpsMetreAveragesTheFrameTime) {
  StartApp(true);
  auto* settings = Module<services::SettingsDebugModule>();
  OpenModule("Settings");
  services::DebugBaseButton* toggle = ButtonLabelled(*settings, "FPS metre: disabled");
  ASSERT_NE(toggle, nullptr);
  toggle->gameObject().GetComponent<canvas::Button>()->Click();
  EXPECT_EQ(toggle->Label(), "FPS metre: enabled");
  // Enough frames for the average to settle: at 60 frames a second one frame takes 1000 / 60 =
  // 16.67 ms, shown as 16.7.
  Step(200);
  EXPECT_EQ(settings->fpsMetre->_label->text, "16.7 ms (60 fps)");
  toggle->gameObject().GetComponent<canvas::Button>()->Click();
  EXPECT_FALSE(settings->fpsMetre->Enabled());
}

}  // namespace
