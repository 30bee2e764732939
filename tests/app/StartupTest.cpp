/*
 * Starts the whole application in a test world and checks what is in place afterwards: services,
 * first scene, saved preferences, start-up order and fetched settings. StartApp registers content,
 * builds the project container, opens the first scene and takes one step. Whatever a start should
 * read, such as engine settings, the selected build type or the root address, is therefore set
 * before calling it. Tests needing several starts call Restart between them, and saved preferences
 * are expected to survive that.
 */
#include <gtest/gtest.h>

#include "app/GlobalInstaller.h"
#include "services/FeedbackController.h"
#include "services/RateController.h"
#include "content/Scenes.h"
#include "core/ContentServiceInstaller.h"
#include "core/DebugConsole.h"
#include "core/IContentService.h"
#include "core/DeviceUniqueIdentifierTest.h"
#include "core/IDebugService.h"
#include "core/LevelChanger.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "support/WorldFixture.h"
#include "ui/ILocalizationController.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace {

class StartupTest : public testing_support::WorldFixture {
 protected:
  void StartApp() {
    content::RegisterContent(*world);
    world->BuildProjectContainer([](di::Container& c) { app::InstallProject(c); });
    world->LoadScene(content::kFirstScene);
    Step();
  }
  // Counts lines equal to the whole text, not lines containing it; each comparison adds 0 or 1 to
  // the sum.
  static int CountLog(const std::string& text) {
    int n = 0;
    for (const auto& l : engine::Log::Lines("log")) n += l.text == text;
    return n;
  }
};

TEST_F(StartupTest, ServicesNeededAtStartExistAndTheFirstSceneOpens) {
  StartApp();
  auto& c = world->projectContainer();
  EXPECT_NE(c.TryResolve<core::IDebugService>(), nullptr);
  EXPECT_NE(c.TryResolve<ui::ILocalizationController>(), nullptr);
  EXPECT_NE(c.TryResolve<ui::PopupManager>(), nullptr);
  EXPECT_NE(c.TryResolve<ui::SoundManager>(), nullptr);
  EXPECT_NE(c.TryResolve<core::LevelChanger>(), nullptr);
  // The one step in StartApp is enough for the first scene to be active.
  EXPECT_EQ(world->activeScene()->name(), "Logo");
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
  EXPECT_EQ(engine::GameObject::Find("DebugConsole"), nullptr) << "release builds have no console";
  // Without the console nothing may write its preference key either, so a release build leaves no
  // trace of it in the saved data.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(core::DebugConsole::PrefsKey));
}

TEST_F(StartupTest, DeviceIdentifierIsStoredOnceAndLoggedAtEveryStart) {
  StartApp();
  const std::string id = engine::PlayerPrefs::GetString(core::DeviceUniqueIdentifierTest::PrefsName);
  // An empty identifier would make the comparison after the restart meaningless, so the test stops
  // here.
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(CountLog("Saved Id = " + id), 1);

  Restart();
  engine::Settings::Get().deviceUniqueIdentifier = "another-device-id";  // the engine's answer changed
  // Clearing the log makes the count below cover the second start alone; otherwise the line from
  // the first start would be counted too.
  engine::Log::Clear();
  StartApp();
  // The stored identifier wins over the engine's new answer, so an installation keeps its identity
  // when the engine reports something else.
  EXPECT_EQ(engine::PlayerPrefs::GetString(core::DeviceUniqueIdentifierTest::PrefsName), id);
  EXPECT_EQ(CountLog("Saved Id = " + id), 1);
}

TEST_F(StartupTest, DebugBuildsAddTheOnScreenConsole) {
  // Set before the start, because whether the console is created is decided while starting.
  engine::Settings::Get().isDebugBuild = true;
  StartApp();
  EXPECT_NE(engine::GameObject::Find("DebugConsole"), nullptr);
  // A new console begins with an empty JSON list under its key.
  EXPECT_EQ(engine::PlayerPrefs::GetString(core::DebugConsole::PrefsKey), "[]");
  engine::PlayerPrefs::SetString(core::DebugConsole::PrefsKey, R"(["one","two"])");
  // The console takes its lines from the preference text, so after the text is replaced the world
  // must run on for the change to be picked up. Half a second is enough for that.
  Advance(0.5);
  auto* console = engine::GameObject::Find("DebugConsole")->GetComponent<core::DebugConsole>();
  EXPECT_EQ(console->lines(), (std::vector<std::string>{"one", "two"}));
}

}  // namespace

#include "ads/AdvertismentController.h"
#include "core/AppTimeCounterService.h"
#include "core/DebugService.h"
#include "core/FactoryGraphicPlatformOveride.h"
#include "core/GraphicPlatformController.h"
#include "plexa/MonetizationController.h"
#include "plexa/PlexaController.h"
#include "services/AnalyticsSdkService.h"
#include "crosspromo/CrosspromoController.h"
#include "crosspromo/CrosspromoLoadManager.h"
#include "ads/AdvertismentBannerController.h"
#include "ads/AdvertismentSoundSwitcher.h"
#include "ads/mediation/MediationController.h"
#include "ads/mediation/MediationManualLoader.h"
#include "ads/mediation/MediationTestSuiteController.h"
#include "services/AnalyticsUserProperties.h"
#include "services/BaseEventsSender.h"
#include "services/DebugPanel.h"
#include "ui/SoundSavedSettings.h"
#include "ui/VoiceManager.h"

namespace {

TEST_F(StartupTest, InitialiseStepsRunInTheOrderOfTheStartUpTable) {
  StartApp();
  // The debug panel (order -20) first; binding order decides among order 0; the services
  // SDK's controller (order 10) comes last.
  const std::vector<std::string> expected = {
      typeid(services::DebugPanel).name(),
      typeid(core::DebugService).name(),          typeid(core::AppTimeCounterService).name(),
      typeid(core::GraphicPlatformController).name(), typeid(core::FactoryGraphicPlatformOveride).name(),
      typeid(ui::SoundSavedSettings).name(),      typeid(ui::VoiceManager).name(),
      typeid(ads::AdvertismentController).name(), typeid(ads::AdvertismentBannerController).name(),
      typeid(ads::AdvertismentSoundSwitcher).name(), typeid(ads::mediation::MediationController).name(),
      typeid(ads::mediation::MediationManualLoader).name(),
      typeid(ads::mediation::MediationTestSuiteController).name(), typeid(plexa::CrosspromoController).name(),
      typeid(plexa::CrosspromoLoadManager).name(), typeid(plexa::MonetizationController).name(),
      typeid(services::AnalyticsUserProperties).name(), typeid(services::AnalyticsSdkService).name(),
      typeid(services::BaseEventsSender).name(),  typeid(services::FeedbackController).name(),
      typeid(services::RateController).name(),    typeid(plexa::PlexaController).name(),
  };
  // The names come from typeid on both sides, so they match whatever form the compiler gives them.
  // The whole list is compared: a new initialisable service, a removed one or a moved binding all
  // fail here, and the table has to change with them.
  EXPECT_EQ(world->projectContainer().InitializeOrder(), expected);
}

}  // namespace

#include "core/AndroidBackButton.h"

namespace {

TEST_F(StartupTest, TheAppWideBackKeyEventOutlivesTheLogoScene) {
  StartApp();
  // Moving to another scene would destroy an ordinary object of the first one; this one has to be
  // marked persistent to be found afterwards.
  world->LoadScene("City");
  Step();
  ASSERT_EQ(world->activeScene()->name(), "City");
  // The one the first scene placed, not one made on demand.
  auto* placed = engine::GameObject::Find("AndroidBackButton");
  ASSERT_NE(placed, nullptr);
  EXPECT_TRUE(placed->persistent());
  // The static accessor must return the component already placed, since a second instance would
  // mean two receivers of the back key.
  EXPECT_EQ(core::AndroidBackButton::Instance(), placed->GetComponent<core::AndroidBackButton>());
}

}  // namespace

#include "net/Web.h"
#include "plexa/Consts.h"
#include "plexa/IAnalyticsModulesSettings.h"
#include "plexa/IMonetizationController.h"
#include "plexa/PlexaDataHolder.h"
#include "sdk/Analytics.h"
#include "support/LoopbackServer.h"

namespace {

TEST_F(StartupTest, TheMonetisationTypeAndItsUserPropertyFollowTheFetchedData) {
  LoopbackServer server;
  // Read before the start because the identifier is part of the served paths and also has to
  // appear in the platform data.
  const std::string id = engine::Application::identifier();
  // The platform data places this app's identifier in the category "kids". That category then
  // forms part of the two paths below, so the three answers have to agree on both values.
  server.Serve("/cdn/mirabolt/Android/PlatformData.json",
               R"({"CategoriesData": [{"CategoryId": "kids", "AppsList": [{"BundleId": ")" + id + R"("}]}]})");
  server.Serve("/cdn/mirabolt/Android/kids/AppsInfo/" + id + "/MonetizationData.json",
               R"({"Default": {"LanguageCode": "en", "MonetizationType": "AdsPriority"}})");
  server.Serve("/cdn/mirabolt/Android/kids/AppsInfo/" + id + "/AppInfo.json",
               R"({"AnalyticsModulesStatuses": {"Statuses": [{"ModuleId": "events", "Status": true}]}})");
  // The root has to point at the local server before the start, because the start sets off the
  // fetching.
  net::Urls::Set(plexa::Consts::RootUrlSettingName, "http://127.0.0.1:" + std::to_string(server.port()));
  StartApp();
  auto& c = world->projectContainer();
  auto& monetization = c.Resolve<plexa::IMonetizationController>();
  // The built-in copy first, before any answer.
  EXPECT_EQ(monetization.MonetizationType(), plexa::MonetizationType::CustomPriority1);
  // The answers arrive over a socket while the world is stepped, so the test steps until the type
  // changes instead of counting frames.
  ASSERT_TRUE(StepWorldUntil(*world, [&] { return monetization.MonetizationType() == plexa::MonetizationType::AdsPriority; }));
  // The user property is set as a consequence of the new type, so the world gets two more steps
  // before it is read.
  Step(2);
  EXPECT_EQ(sdk::Analytics::UserPropertyValue("MonetizationType"), "AdsPriority");
  EXPECT_TRUE(c.Resolve<plexa::IAnalyticsModulesSettings>().IsModuleActive("events"));
  // The served list does not mention "crashes", and a module missing from it counts as inactive.
  EXPECT_FALSE(c.Resolve<plexa::IAnalyticsModulesSettings>().IsModuleActive("crashes"));
  net::Urls::Reset();
}

}  // namespace

namespace {

TEST_F(StartupTest, TheSelectedBuildTypeDecidesTheContentAccess) {
  struct Case {
    core::BuildType type;
    bool unlockAll, adsEnabled;
  };
  // Premium unlocks everything and has no ads; the other two types keep content locked and have
  // ads, so they differ here just in the type reported.
  for (const Case& c : {Case{core::BuildType::Premium, true, false}, Case{core::BuildType::AdsOnly, false, true},
                        Case{core::BuildType::Freemium, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The selected type is written between the restart and the start, so the newly built container
    // reads it; the content service of the previous pass is gone.
    Restart();
    *core::ContentServiceInstaller::SelectedBuildType = c.type;
    StartApp();
    auto& content = world->projectContainer().Resolve<core::IContentService>();
    EXPECT_EQ(content.BuildType(), c.type);
    EXPECT_EQ(content.IsUnlockAll(), c.unlockAll);
    EXPECT_EQ(content.AdsEnabled(), c.adsEnabled);
  }
  *core::ContentServiceInstaller::SelectedBuildType = core::ContentServiceInstaller::BuildSetting;
}

}  // namespace
