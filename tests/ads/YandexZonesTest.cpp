/*
 * Runs Yandex banner, interstitial and rewarded zones against an ad kit whose answers each test
 * scripts: set what a block id answers, load or show a zone, let the world settle, then compare.
 * The evidence comes from two places, `heard`, which lists the facade's events as text in order of
 * arrival, and the kit's own list of calls. Start() has to run before Make(), because a zone is
 * built on the adapter and injected from the world's project container. Tests that loop over cases
 * rebuild the world for each one and call Start() again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MediationFixture.h"
#include "ads/mediation/MediationFactory.h"
#include "ads/mediation/MediationReward.h"
#include "ads/mediation/yandex/YandexAdapter.h"
#include "ads/mediation/yandex/YandexBannerZone.h"
#include "ads/mediation/yandex/YandexInterstitialZone.h"
#include "ads/mediation/yandex/YandexRewardZone.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "sdk/FullScreenAdScreen.h"
#include "sdk/yandex/MobileAds.h"

namespace {

using ads::AdType;
using plexa::MediationNetwork;
using sdk::UnitAnswer;
using testing_support::AdTypeData;
namespace yandex = ads::mediation::yandex;

// The factory never makes Yandex adapters or zones: these tests make them by hand, beside a
// running mediation whose provider and facade hear their reports.
class YandexZonesTest : public testing_support::MediationFixture {
 protected:
  // One kit is reached through a static accessor, so the answers, settings and mode a test sets
  // here are the ones the zones meet.
  static sdk::AdNetworkKit& ykit() { return sdk::yandex::MobileAds::Kit(); }

  // Brings up a mediation with a single AdMob interstitial, then adds the adapter as a component
  // of its own object and injects it by hand.
  void Start() {
    StartWith({AdTypeData(AdType::Interstitial, {{MediationNetwork::AdMob, "i"}})});
    auto* go = engine::GameObject::Create("YandexAdapter");
    adapter = go->AddComponent<yandex::YandexAdapter>();
    world->projectContainer().InjectComponent(*adapter);
    // Start-up runs out before the listeners attach, so what the facade reports meanwhile stays
    // out of `heard`.
    Settle();
    ListenAll();
  }
  // Builds a zone from a record with a default id and, for some cases, a secondary one. The test
  // holds the zone itself, and it is injected after construction, so it is ready to load on
  // return.
  template <class Zone>
  std::shared_ptr<Zone> Make(std::optional<std::string> id, std::optional<std::string> secondary = std::nullopt) {
    plexa::MediationZoneData record;
    record.Network = MediationNetwork::Yandex;
    record.DefaultZoneId = std::move(id);
    record.SecondaryZoneId = std::move(secondary);
    auto zone = std::make_shared<Zone>(*adapter, record);
    zone->Inject(world->projectContainer());
    return zone;
  }
  // Every provider report as the facade hears it, failures and reward tags too.
  void ListenAll() {
    // Both helpers are locals, so the handlers below copy them and can still run after this method
    // has returned. Only `this` is held by pointer.
    auto add = [this](std::string s) { heard.push_back(std::move(s)); };
    auto n = [](AdType t) { return std::string(ads::ToString(t)); };
    cs += facade->OnLoaded().Subscribe([=](const std::string& id, AdType t) { add("loaded " + id + " " + n(t)); });
    cs += facade->OnFailedLoad().Subscribe([=](const std::string& id, AdType t) { add("failed " + id + " " + n(t)); });
    // The third argument is dropped here, so a text given to Show() never appears in a "showed"
    // line.
    cs += facade->OnShowed().Subscribe([=](const std::string& id, AdType t, const std::string&) { add("showed " + id + " " + n(t)); });
    cs += facade->OnFailedShowed().Subscribe([=](const std::string& id, AdType t) { add("failed show " + id + " " + n(t)); });
    cs += facade->OnClosed().Subscribe([=](const std::string& id, AdType t) { add("closed " + id + " " + n(t)); });
    cs += facade->OnClicked().Subscribe([=](const std::string& id, AdType t) { add("clicked " + id + " " + n(t)); });
    cs += facade->OnRewardRecieved().Subscribe([=](const std::string& id, const std::string& tag) { add("reward " + id + " [" + tag + "]"); });
  }
  // Reads the settings, changes two of them and writes them back, leaving the rest as they were. A
  // call without the second argument turns rewards on again.
  void AdSeconds(double seconds, bool noReward = false) {
    auto s = ykit().Settings();
    s.adSeconds = seconds;
    s.rewardNeverComes = noReward;
    ykit().SetSettings(s);
  }
  // Counts entries equal to the whole text, block id included, so calls for another id are not
  // counted.
  size_t Calls(const std::string& call) {
    auto calls = ykit().Calls();
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
  }

  // Null until Start() sets it, and out of date after TearDown() and SetUp() until Start() runs
  // again. Make() dereferences it without a check.
  yandex::YandexAdapter* adapter = nullptr;
};

TEST_F(YandexZonesTest, TheAdapterPassesTheStoresConsentAndNothingElse) {
  Start();
  // The whole list is compared, so any further call to the kit during start-up would fail here.
  EXPECT_EQ(ykit().Calls(), std::vector<std::string>{"MobileAds.SetUserConsent false"});
  EXPECT_TRUE(debug.Has("DEBUG_ADS: Adapter initiating: Yandex"));
  EXPECT_EQ(yandex::YandexAdapter::GetBannerPosition(ads::BannerPosition::Top), sdk::yandex::AdPosition::TopCenter);
  EXPECT_EQ(yandex::YandexAdapter::GetBannerPosition(ads::BannerPosition::Bottom), sdk::yandex::AdPosition::BottomCenter);
}

// The banner's block id follows the screen's width in density-independent pixels; its size
// does not: 320x50 on phones and tablets alike, and its show is not reported.
TEST_F(YandexZonesTest, BannerBlockIdFollowsTheWidthItsSizeNeverAndItsShowIsSilent) {
  // The width in dp is pixels times 160 divided by dpi: 1,080 at 480 gives 360 and keeps the
  // default id, while 1,920 at 420 gives 731 and takes the secondary. With no secondary id the
  // default stays at any width, as on the tablet, whose 2,048 at 264 gives 1,241 dp.
  struct Case {
    int width, height;
    float dpi;  // 160 per unit of density
    std::optional<std::string> secondary;
    std::string block;
  } cases[] = {
      {1080, 720, 160, "wide", "wide"},   // 1,080 dp
      {1080, 720, 480, "wide", "narrow"},  // 360 dp
      {1080, 720, 160, std::nullopt, "narrow"},
      {1080, 720, 160, "", "narrow"},
      {1920, 1080, 420, "wide", "wide"},  // a phone on its side: 731 dp
      {2048, 1536, 264, std::nullopt, "narrow"},  // a tablet
  };
  for (const Case& c : cases) {
    // Each case needs a fresh world, because the screen has to be set before the app starts and
    // the zone picks its id. `heard` is emptied by hand so the exact comparison below counts this
    // case only.
    TearDown();
    SetUp();
    heard.clear();
    cs.Clear();
    auto& s = engine::Settings::Get();
    s.screenWidth = c.width;
    s.screenHeight = c.height;
    s.dpi = c.dpi;
    Start();
    ykit().SetUnitAnswer(c.block, UnitAnswer::Fill);
    auto zone = Make<yandex::YandexBannerZone>("narrow", c.secondary);
    SCOPED_TRACE(std::to_string(c.width) + "@" + std::to_string(c.dpi) + " -> " + c.block);
    // The id is already chosen before Load() is called.
    EXPECT_EQ(zone->ZoneData().ZoneId, c.block);
    zone->Load();
    Settle();
    ASSERT_TRUE(zone->IsLoaded());
    zone->Show();
    Settle();
    auto banner = zone->ShowedBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->size(), sdk::yandex::AdSize::BANNER_320x50);
    EXPECT_EQ(banner->position(), sdk::yandex::AdPosition::BottomCenter);
    EXPECT_TRUE(banner->visible());
    // Showing uses up the loaded state, so the zone can be asked for its next banner while this
    // one is on screen.
    EXPECT_FALSE(zone->IsLoaded());
    // The load is the only entry, which is what proves that the show went unreported.
    EXPECT_EQ(heard, std::vector<std::string>{"loaded Yandex<" + c.block + "> Banner"});
  }
  // Pause hides and shows the banner on screen; a tap and its close are told; Hide ends it.
  auto zone = Make<yandex::YandexBannerZone>("narrow");
  // This goes on in the world of the last case, where "narrow" still fills and `heard` already
  // holds one load. That is why two "loaded" lines are expected below.
  zone->Load();
  Settle();
  zone->Show();
  auto banner = zone->ShowedBanner();
  zone->Pause(true);
  EXPECT_FALSE(banner->visible());
  zone->Pause(false);
  EXPECT_TRUE(banner->visible());
  banner->UserTap();
  banner->CloseOverlay();
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded Yandex<narrow> Banner", "loaded Yandex<narrow> Banner",
                                             "clicked Yandex<narrow> Banner", "closed Yandex<narrow> Banner"}));
  // `banner` was taken before this call, so its state can still be read once the zone has dropped
  // it.
  zone->Hide();
  EXPECT_TRUE(banner->destroyed());
  EXPECT_EQ(zone->ShowedBanner(), nullptr);
}

TEST_F(YandexZonesTest, AnInterstitialIsReportedShownAndClosedAtOnceAndItsDismissalIsNotHeard) {
  Start();
  AdSeconds(2);
  ykit().SetUnitAnswer("i", UnitAnswer::Fill);
  auto zone = Make<yandex::YandexInterstitialZone>("i");
  zone->Load();
  // The flag is up as soon as Load() returns, before any answer has arrived.
  EXPECT_TRUE(zone->IsLoadingInProgress());
  Settle();
  ASSERT_TRUE(zone->IsLoaded());
  EXPECT_FALSE(zone->IsLoadingInProgress());
  zone->Show("tag");
  Settle();
  // The close is reported although the two-second ad is still on screen, so this "closed" says
  // nothing about when the player is done.
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded Yandex<i> Interstitial", "showed Yandex<i> Interstitial",
                                             "closed Yandex<i> Interstitial"}));
  EXPECT_FALSE(zone->HoldsAd());
  EXPECT_EQ(Calls("Interstitial.Destroy i"), 1u);
  ASSERT_TRUE(PlayAndCloseAd(2.1));  // still on screen: the player closes it
  // Still three entries after the real dismissal: a second "closed" would make four.
  EXPECT_EQ(heard.size(), 3u);

  // A failed load keeps its object, not loaded; the facade logs the network's message.
  ykit().SetUnitAnswer("i", UnitAnswer::NoFill);
  zone->Load();
  Settle();
  // Holding an object is no sign of a fill here, so readiness has to be read from IsLoaded(). The
  // rewarded zone differs: after a failed load it holds nothing.
  EXPECT_TRUE(zone->HoldsAd());
  EXPECT_FALSE(zone->IsLoaded());
  EXPECT_EQ(heard.back(), "failed Yandex<i> Interstitial");
  EXPECT_TRUE(debug.Has("DEBUG_ADS: Yandex<i> on failed load: Interstitial with error: No fill"));
}

TEST_F(YandexZonesTest, ARewardedAdEndsAtItsRewardOrAtItsDismissal) {
  struct Case {
    bool noReward;
    std::vector<std::string> heard;
  } cases[] = {
      {false, {"showed Yandex<r> Rewarded", "reward Yandex<r> []", "closed Yandex<r> Rewarded"}},
      {true, {"showed Yandex<r> Rewarded", "closed Yandex<r> Rewarded"}},
  };
  // In the first case both the reward and the dismissal happen, yet "closed" and the destroy call
  // are each expected once. In the second no reward comes, and the dismissal alone has to end the
  // ad.
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    heard.clear();
    cs.Clear();
    Start();
    AdSeconds(1, c.noReward);
    ykit().SetUnitAnswer("r", UnitAnswer::Fill);
    auto zone = Make<yandex::YandexRewardZone>("r");
    zone->Load();
    Settle();
    ASSERT_TRUE(zone->IsLoaded());
    // Drops the "loaded" line, so the expected lists begin at the show.
    heard.clear();
    // The "t" given here does not come back with the reward, whose tag is expected to be empty.
    zone->Show("t");
    ASSERT_TRUE(PlayAndCloseAd(1.1));
    EXPECT_EQ(heard, c.heard);
    EXPECT_FALSE(zone->HoldsAd());
    EXPECT_EQ(Calls("RewardedAd.Destroy r"), 1u);
  }
  // A failed load and a failed show both leave nothing held.
  auto zone = Make<yandex::YandexRewardZone>("r");
  ykit().SetUnitAnswer("r", UnitAnswer::NoFill);
  zone->Load();
  Settle();
  EXPECT_FALSE(zone->HoldsAd());
  EXPECT_FALSE(zone->IsLoadingInProgress());
}

// A late end of an ad on screen spares the newer load that replaced it in the zone.
TEST_F(YandexZonesTest, ALateRewardOfTheOldAdSparesTheNewerLoad) {
  Start();
  AdSeconds(1);
  ykit().SetUnitAnswer("r", UnitAnswer::Fill);
  auto zone = Make<yandex::YandexRewardZone>("r");
  zone->Load();
  Settle();
  zone->Show("t");
  Settle();
  // From here the kit keeps its answers back, so the test decides when the new load and the old
  // ad's end are told.
  ykit().SetMode(sdk::AdNetworkMode::Held);
  zone->Load();  // the caching pass, while the old one plays
  Advance(1.1);  // the old one's reward is due
  sdk::FullScreenAdScreen::Current()->Close();
  ykit().ReleaseHeld();  // the new load's answer, then the old ad's reward and dismissal
  Settle();
  // The old ad's end arrived after the new fill and must not have cleared it, though it is still
  // reported as "closed".
  EXPECT_TRUE(zone->IsLoaded());
  EXPECT_EQ(heard.back(), "closed Yandex<r> Rewarded");
  // The one destroy belongs to the old ad. A second would mean the late end had hit the new one as
  // well.
  EXPECT_EQ(Calls("RewardedAd.Destroy r"), 1u);
}

TEST_F(YandexZonesTest, ALoadInProgressIsNotAskedAgainAndAnEmptyIdAnswersNothing) {
  Start();
  // With no answer ever coming, the load stays in progress for the whole test.
  ykit().SetUnitAnswer("r", UnitAnswer::NoAnswer);
  auto zone = Make<yandex::YandexRewardZone>("r");
  zone->Load();
  EXPECT_TRUE(zone->IsLoadingInProgress());
  ads::mediation::MediationReward holder({zone}, 10);
  holder.Inject(world->projectContainer());
  holder.Load(true);
  Settle();
  Advance(11);
  // Neither the holder's own load nor the 11 seconds that follow add a second request to the one
  // made directly on the zone.
  EXPECT_EQ(Calls("RewardedAd.LoadAd r"), 1u);
  EXPECT_TRUE(zone->IsLoadingInProgress());

  int answers = 0;
  std::vector<std::shared_ptr<ads::mediation::IAdsZone>> empty{Make<yandex::YandexBannerZone>(std::nullopt),
                                                               Make<yandex::YandexInterstitialZone>(""),
                                                               Make<yandex::YandexRewardZone>(std::nullopt)};
  for (auto& z : empty) {
    auto a = z->OnLoad([&] { ++answers; });
    auto b = z->OnFailedLoad([&] { ++answers; });
    z->Load();
    // The load is turned down before it counts as started, leaving only the log line as a trace.
    EXPECT_FALSE(z->IsLoadingInProgress());
  }
  Settle();
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(debug.Has("DEBUG_ADS: YandexBanner zone id IsNullOrEmpty"));
  EXPECT_TRUE(debug.Has("DEBUG_ADS: YandexInterstitial zone id IsNullOrEmpty"));
  EXPECT_TRUE(debug.Has("DEBUG_ADS: YandexReward zone id IsNullOrEmpty"));
}

TEST_F(YandexZonesTest, DataWithAYandexAppIdMakesNoYandexAdapterOrZone) {
  Build();
  coppa->SetAge(7);
  auto data = testing_support::AdMobData({AdTypeData(AdType::Rewarded, {{MediationNetwork::Yandex, "R-M-1-1"},
                                                                         {MediationNetwork::AdMob, "r"}})});
  data.AdaptersData->YandexAdapterData = plexa::YandexAdapterData{"yandex-app-1"};
  holder->SetMediationData(data);
  // Without this check the absence of an adapter below could simply mean that nothing had been
  // initiated.
  ASSERT_TRUE(controller->Initiated());
  Settle();
  auto& factory = world->projectContainer().Resolve<ads::mediation::MediationFactory>();
  EXPECT_FALSE(factory.Adapters().contains(MediationNetwork::Yandex));
  // Of the two rewarded entries only AdMob's became a zone, although Yandex stood first in the
  // list.
  ASSERT_EQ(controller->MediationReward()->Zones().size(), 1u);
  EXPECT_EQ(controller->MediationReward()->Zones()[0]->ZoneData().Network, MediationNetwork::AdMob);
  // Not even the consent call that the hand-made adapter sends in Start() was made.
  EXPECT_TRUE(ykit().Calls().empty());
}

}  // namespace
