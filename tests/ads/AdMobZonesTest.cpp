/*
 * Runs the AdMob zones against a simulated ad kit, from loading through showing to closing. Tests
 * set the kit's answers first, then call Start() to build the mediation, and Listen() only after
 * that, so the loads made during start are not in the heard list. From there they show ads through
 * the facade, the banner holder or a scene button, move time on, and compare the events in order.
 * The last test runs the three ad types together under stress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "MediationFixture.h"
#include "ads/mediation/MediationFactory.h"
#include "ads/mediation/admob/AdMobAdapter.h"
#include "ads/mediation/admob/AdMobBannerZone.h"
#include "ads/mediation/admob/AdMobInterstitialZone.h"
#include "ads/mediation/admob/AdMobRewardZone.h"
#include "core/DeviceInfo.h"
#include "engine/Application.h"
#include "ads/ButtonShowAds.h"
#include "audio/AudioMixer.h"
#include "kit/UIInput.h"
#include "kit/UIItem.h"
#include "physics/Camera.h"
#include "physics/Collider.h"
#include "physics/InputDriver.h"
#include "sdk/FullScreenAdScreen.h"
#include "sdk/admob/MobileAds.h"

namespace {

using ads::AdType;
using plexa::MediationNetwork;
using sdk::UnitAnswer;
using testing_support::AdMobData;
using testing_support::AdTypeData;
namespace admob = ads::mediation::admob;

class AdMobZonesTest : public testing_support::MediationFixture {
 protected:
  // Kit answers and device settings have to be in place before this call, because the zones load
  // during it. Settling here lets a test check IsLoaded() on the next line.
  void Start(std::vector<plexa::MediationAdTypeData> types) {
    StartWith(std::move(types));
    Settle();
  }
  // Valid only after Start(), since the factory comes from the project container. at() throws if
  // there is no AdMob entry; the static_cast is unchecked and relies on that key holding an
  // AdMobAdapter.
  admob::AdMobAdapter& Adapter() {
    auto& f = world->projectContainer().Resolve<ads::mediation::MediationFactory>();
    return *static_cast<admob::AdMobAdapter*>(f.Adapters().at(MediationNetwork::AdMob));
  }
};

// The first screen measures about 2203 pixels corner to corner, or 5.2 inches at 420 dpi, and
// expects the plain banner. The second measures 2560 pixels, or 9.7 inches at 264 dpi, and expects
// the leaderboard.
TEST_F(AdMobZonesTest, BannerSizeFollowsTheDeviceAndSitsAtTheBottom) {
  struct Case {
    int w, h;
    float dpi;
    sdk::admob::AdSize size;
  };
  for (Case c : {Case{1920, 1080, 420, sdk::admob::AdSize::Banner}, Case{2048, 1536, 264, sdk::admob::AdSize::Leaderboard}}) {
    // The fixture is already set up when the loop starts, so each case first takes that world down
    // and builds a new one. The last one is left standing for the framework's own TearDown.
    TearDown();
    SetUp();
    auto& s = engine::Settings::Get();
    s.screenWidth = c.w;
    s.screenHeight = c.h;
    s.dpi = c.dpi;
    core::DeviceInfo info;  // reads the screen once
    kit().SetUnitAnswer("b", UnitAnswer::Fill);
    Start({AdTypeData(AdType::Banner, {{MediationNetwork::AdMob, "b"}})});
    auto* zone = dynamic_cast<admob::AdMobBannerZone*>(controller->MediationBanner()->Zones()[0].get());
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->AdSize(), c.size);
  }
  // MediumRectangle is answered with the plain banner's 320 by 50 and not with dimensions of its
  // own; Leaderboard has its own pair.
  EXPECT_EQ(Adapter().GetBannerSize(sdk::admob::AdSize::MediumRectangle), (std::pair<int, int>{320, 50}));
  EXPECT_EQ(Adapter().GetBannerSize(sdk::admob::AdSize::Leaderboard), (std::pair<int, int>{728, 90}));
}

TEST_F(AdMobZonesTest, ABannerLoadsHiddenShowsOnceAndGoesWithItsHide) {
  kit().SetUnitAnswer("b", UnitAnswer::Fill);
  Start({AdTypeData(AdType::Banner, {{MediationNetwork::AdMob, "b"}})});
  Listen();
  auto& bannerHolder = *controller->MediationBanner();
  auto* zone = dynamic_cast<admob::AdMobBannerZone*>(bannerHolder.Zones()[0].get());
  ASSERT_TRUE(zone->IsLoaded());
  bannerHolder.Show();
  auto view = zone->ShowedView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->visible());
  EXPECT_EQ(view->position(), sdk::admob::AdPosition::Bottom);
  // Showing takes the loaded view out of the cache, so the zone counts as not loaded although its
  // banner is on screen.
  EXPECT_FALSE(zone->IsLoaded());
  zone->Show();  // nothing cached: nothing more
  // Pausing only hides the view: the same object becomes visible again afterwards, and neither
  // step adds an event to the list below.
  zone->Pause(true);
  EXPECT_FALSE(view->visible());
  zone->Pause(false);
  EXPECT_TRUE(view->visible());
  view->UserTap();
  view->CloseOverlay();
  Settle();
  // There is one "showed" entry although Show() was called twice. "closed" comes from the overlay
  // that the tap opened, since the banner itself is hidden only after this check.
  EXPECT_EQ(heard, (std::vector<std::string>{"showed AdMob<b> Banner", "clicked AdMob<b> Banner", "closed AdMob<b> Banner"}));
  bannerHolder.Hide();
  // The zone has let go of the view by now, so the pointer taken earlier is what still allows
  // asking whether it was destroyed.
  EXPECT_TRUE(view->destroyed());
  EXPECT_EQ(zone->ShowedView(), nullptr);
  bannerHolder.Hide();  // nothing shown: nothing
}

TEST_F(AdMobZonesTest, AnInterstitialThatClosesLeavesItsZoneEmptyAndALateCloseSparesANewerLoad) {
  kit().SetUnitAnswer("i", UnitAnswer::Fill);
  auto s = kit().Settings();
  // An ad runs for one second here, so the later advances of 1.1 seconds take it just past its end
  // before Close() is called.
  s.adSeconds = 1;
  kit().SetSettings(s);
  Start({AdTypeData(AdType::Interstitial, {{MediationNetwork::AdMob, "i"}})});
  Listen();
  auto* zone = dynamic_cast<admob::AdMobInterstitialZone*>(controller->MediationInterstitial()->Zones()[0].get());
  ASSERT_TRUE(zone->IsLoaded());
  facade->Show(AdType::Interstitial, "");
  Settle();
  // While it shows, a new load of the same zone begins; the old ad's close must not end it.
  kit().SetMode(sdk::AdNetworkMode::Held);
  // Held mode keeps this load's answer back until ReleaseHeld(), so the load is still open when
  // the old ad is closed.
  zone->Load();
  Advance(1.1);
  sdk::FullScreenAdScreen::Current()->Close();
  kit().ReleaseHeld();  // the new load's answer, then the old ad's close
  Settle();
  // If the close handler cleared whatever the zone held, the newer ad would be lost and this would
  // be false. The "loaded" entry below belongs to that newer ad, as the first load came before
  // Listen().
  EXPECT_TRUE(zone->IsLoaded());
  EXPECT_EQ(heard, (std::vector<std::string>{"showed AdMob<i> Interstitial", "loaded AdMob<i> Interstitial",
                                             "closed AdMob<i> Interstitial"}));
  // A plain close leaves it empty.
  kit().SetMode(sdk::AdNetworkMode::Inline);
  // This shows the ad from the second load. With no further load started, its close has nothing
  // newer to spare, so both checks at the end are false.
  facade->Show(AdType::Interstitial, "");
  Advance(1.1);
  sdk::FullScreenAdScreen::Current()->Close();
  Settle();
  EXPECT_FALSE(zone->IsLoaded());
  EXPECT_FALSE(zone->HoldsAd());
}

TEST_F(AdMobZonesTest, ARewardedAdClosedWithoutItsRewardReportsShowAndCloseOnly) {
  kit().SetUnitAnswer("r", UnitAnswer::Fill);
  auto s = kit().Settings();
  s.adSeconds = 1;
  // The ad runs its full time but the kit withholds the reward. The exact list below therefore has
  // no entry between "showed" and "closed": running to the end does not count as earning the
  // reward.
  s.rewardNeverComes = true;
  kit().SetSettings(s);
  Start({AdTypeData(AdType::Rewarded, {{MediationNetwork::AdMob, "r"}})});
  Listen();
  facade->Show(AdType::Rewarded, "t");
  Advance(1.1);
  sdk::FullScreenAdScreen::Current()->Close();
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"showed AdMob<r> Rewarded", "closed AdMob<r> Rewarded"}));
}

TEST_F(AdMobZonesTest, EmptyZoneIdsAnswerNothingAndTestModePutsTheSimulatorFirst) {
  // The ordinary zone is there only so that an adapter exists; the zones under test are built by
  // hand with an id that was never filled in.
  Start({AdTypeData(AdType::Interstitial, {{MediationNetwork::AdMob, "i"}})});
  plexa::MediationZoneData empty;
  empty.Network = MediationNetwork::AdMob;
  int answers = 0;
  for (auto zone : std::vector<std::shared_ptr<ads::mediation::IAdsZone>>{
           std::make_shared<admob::AdMobBannerZone>(Adapter(), empty),
           std::make_shared<admob::AdMobInterstitialZone>(Adapter(), empty),
           std::make_shared<admob::AdMobRewardZone>(Adapter(), empty)}) {
    // These zones bypass the factory, so they must be injected by hand before Load(). Inject() is
    // reached through the shared base class, which the dynamic_cast finds from the interface
    // pointer.
    static_cast<ads::mediation::AbstractAdsZone<admob::AdMobAdapter>*>(
        dynamic_cast<ads::mediation::AbstractAdsZone<admob::AdMobAdapter>*>(zone.get()))
        ->Inject(world->projectContainer());
    auto a = zone->OnLoad([&] { ++answers; });
    auto b = zone->OnFailedLoad([&] { ++answers; });
    zone->Load();
    // An empty id has to end the load at once. A zone left in progress would look as if an answer
    // were still coming.
    EXPECT_FALSE(zone->IsLoadingInProgress());
  }
  Settle();
  EXPECT_EQ(answers, 0);
  // Has() compares whole lines, so these texts must match the zones' messages letter for letter,
  // spelling included.
  EXPECT_TRUE(debug.Has("DEBUG_ADS: AdMobBanner zone id IsNullOrEmpty"));
  EXPECT_TRUE(debug.Has("DEBUG_ADS: AdMobIntestitial zone id IsNullOrEmpty"));
  EXPECT_TRUE(debug.Has("DEBUG_ADS: AdMobReward zone id IsNullOrEmpty"));

  // Outside test mode a request names no test devices. Once it is on, the simulator entry comes
  // first and the configured ids follow in their order.
  EXPECT_TRUE(Adapter().CreateAdRequest().TestDevices().empty());
  controller->SetTestMode(true);
  admob::AdMobAdapter::TestDevices() = {"0123456789ABCDEF0123456789ABCDEF"};
  EXPECT_EQ(Adapter().CreateAdRequest().TestDevices(),
            (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
  // The list is static and outlives this test's world, so it is emptied to keep the id out of
  // later tests.
  admob::AdMobAdapter::TestDevices().clear();
}

// Gives the first living, active object with that name, or nullptr. Tests also use the nullptr to
// show that an object is absent, so check the result before using it where it may be missing.
engine::GameObject* FindActive(engine::World& w, const std::string& name) {
  for (auto* go : w.AllObjects())
    if (go->alive() && go->activeInHierarchy() && go->name == name) return go;
  return nullptr;
}

// The player's road: a show-ads button, the ad's own screen, its close button; the sound is
// off exactly while the ad is up.
TEST_F(AdMobZonesTest, AShowAdsButtonShowsAnInterstitialOnItsOwnScreenUntilItsCloseButton) {
  kit().SetUnitAnswer("i", UnitAnswer::Fill);
  auto s = kit().Settings();
  s.adSeconds = 2;
  kit().SetSettings(s);
  Start({AdTypeData(AdType::Interstitial, {{MediationNetwork::AdMob, "i"}})});
  // The camera sits at z -10, looking at a button at the origin. The collider gives the tap
  // something to hit, and the item and the show-ads component turn that hit into a request for an
  // ad.
  world->RegisterScene("Factory", [](engine::SceneBuilder&) {
    auto* cam = engine::GameObject::Create("Camera");
    cam->transform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    auto* button = engine::GameObject::Create("ShowAds");
    button->AddComponent<engine::BoxCollider>();
    button->AddComponent<kit::UIItem>();
    button->AddComponent<ads::ButtonShowAds>();
  });
  world->LoadScene("Factory");
  Step(2);
  ASSERT_TRUE(engine::Tap(*world, *FindActive(*world, "ShowAds")));
  Settle();
  EXPECT_NE(sdk::FullScreenAdScreen::Current(), nullptr);
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  // The close button appears only after the ad's two seconds, which is why it is absent here and
  // found after the advance of 2.1 seconds.
  EXPECT_EQ(FindActive(*world, "AdCloseButton"), nullptr);
  // A tap on the game under the ad reaches the ad's blocker, not the button.
  auto* showAds = FindActive(*world, "ShowAds");
  auto point = engine::ScreenPointOf(*showAds);
  ASSERT_TRUE(point.has_value());
  EXPECT_EQ(kit::UIInput::HitTest(*point).item, nullptr);
  Advance(2.1);
  auto* close = FindActive(*world, "AdCloseButton");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(engine::Tap(*world, *close));
  Settle();
  EXPECT_EQ(sdk::FullScreenAdScreen::Current(), nullptr);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  std::vector<std::string> sound;
  for (const auto& l : engine::Log::Lines("sound"))
    if (l.text.rfind("listener", 0) == 0) sound.push_back(l.text);
  // The exact list shows that the volume changed just twice, off and on again, with no flicker in
  // between. Checking the volume alone would miss that.
  EXPECT_EQ(sound, (std::vector<std::string>{"listener 0.00", "listener 1.00"}));
  const auto lines = AdLines();
  // Other lines may surround the show line, so it is searched for anywhere, while the close must
  // be the very last line.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "show Interstitial AdMob i"), lines.end());
  EXPECT_EQ(lines.back(), "closed Interstitial AdMob i");
}

// Answers, shows and closes on the network's own thread while the main loop asks and shows:
// facade events only on the main thread, never two attempts open at once, nothing lost.
TEST_F(AdMobZonesTest, WorkerThreadStress) {
  auto s = kit().Settings();
  s.fillRate = 0.6;
  s.adSeconds = 0.05;
  kit().SetSettings(s);
  std::vector<testing_support::Zone> zones;
  // The ids z0 to z5 are used for each of the three types, giving 18 entries that compete on the
  // network's thread. The short ads and partial fill rate mix successes, failures and closes.
  for (int i = 0; i < 6; ++i) zones.push_back({MediationNetwork::AdMob, "z" + std::to_string(i)});
  Start({AdTypeData(AdType::Banner, zones), AdTypeData(AdType::Interstitial, zones), AdTypeData(AdType::Rewarded, zones)});
  Stress(40);
}

}  // namespace
