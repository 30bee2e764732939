#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MediationFixture.h"
#include "ads/mediation/engineads/EngineAdsAdapter.h"
#include "ads/mediation/engineads/EngineAdsBannerZone.h"
#include "ads/mediation/engineads/EngineAdsInterstitialZone.h"
#include "ads/mediation/engineads/EngineAdsRewardZone.h"
#include "sdk/FullScreenAdScreen.h"
#include "sdk/engineads/Advertisement.h"
#include "sdk/engineads/Banner.h"

namespace {

using ads::AdType;
using plexa::MediationNetwork;
using sdk::UnitAnswer;
using sdk::engineads::Advertisement;
using sdk::engineads::Banner;
using testing_support::AdTypeData;
using testing_support::NetworksData;
namespace ea = ads::mediation::engineads;

/// A store whose user has consented.
class ConsentGiven : public ads::IAskForConsent {
 public:
  // Nothing raises this event: the consent is fixed, so setting or clearing it has no effect and
  // no subscriber is called.
  engine::Sink<bool> OnConsentAnswer() override { return engine::Sink<bool>(answer_); }
  bool ConsentExists() const override { return true; }
  bool ConsentResult() const override { return true; }
  void SetConsentResult(bool) override {}
  void ClearValues() override {}

 private:
  engine::Event<bool> answer_;
};

class EngineAdsZonesTest : public testing_support::MediationFixture {
 protected:
  static sdk::AdNetworkKit& eaKit() { return Advertisement::Kit(); }
  // Listening begins only after the mediation has started, so an event raised during the start
  // itself is not in `heard`. With `settle` false no frame has run on return, which leaves the
  // first loads in flight.
  template <class Consent = ads::WithOutConsent>
  void Start(std::vector<plexa::MediationAdTypeData> types, bool settle = true) {
    StartWithData<Consent>(NetworksData(std::move(types)));
    Listen();
    if (settle) Settle();
  }
  // Compares whole call strings, argument included, so "Banner.Load b1" does not count loads of
  // other units.
  static size_t CallCount(const std::string& call) {
    const auto calls = eaKit().Calls();
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
  }
  // Changes a copy of the current settings and writes it back, so the unit answers set earlier are
  // kept.
  void SetAdSeconds(double seconds, bool noReward = false) {
    auto s = eaKit().Settings();
    s.adSeconds = seconds;
    s.rewardNeverComes = noReward;
    eaKit().SetSettings(s);
  }
  // Waits 1.1 s to outlast the 1 s ads, closes the screen and lets the reports arrive. The ASSERT
  // leaves only this helper: when no ad is on screen the test is marked failed, but the caller
  // carries on.
  void PlayAndClose() {
    Advance(1.1);
    ASSERT_NE(sdk::FullScreenAdScreen::Current(), nullptr);
    sdk::FullScreenAdScreen::Current()->Close();
    Settle();
  }
  ea::EngineAdsAdapter& Adapter() { return AdapterOf<ea::EngineAdsAdapter>(MediationNetwork::EngineAds); }
};

TEST_F(EngineAdsZonesTest, TheConsentAnswerGoesAsGdprMetadataBeforeTheStart) {
  struct Case {
    const char* consent;
    std::function<void(std::vector<plexa::MediationAdTypeData>)> start;
  };
  // Through this test's own object: a protected member's address may not be taken through the fixture.
  const Case cases[] = {{"False", [this](auto types) { Start<ads::WithOutConsent>(std::move(types)); }},
                        {"True", [this](auto types) { Start<ConsentGiven>(std::move(types)); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.consent);
    // Every case needs a start from nothing, so the world is taken down and set up again inside
    // the loop. gtest's own SetUp is matched by the first TearDown here, and its final TearDown by
    // the last SetUp.
    TearDown();
    SetUp();
    c.start({AdTypeData(AdType::Interstitial, {{MediationNetwork::EngineAds, "video"}})});
    auto calls = eaKit().Calls();
    // The first caching pass runs before the adapter starts: its load comes first.
    EXPECT_EQ(calls, (std::vector<std::string>{"Load video", "Banner.SetPosition BOTTOM_CENTER",
                                               std::string("SetMetaData gdpr consent=") + c.consent,
                                               "Initialize 1000001 per-placement"}));
  }
}

TEST_F(EngineAdsZonesTest, OneBannerLoadsAtATimeAndSuccessOrFailureEndsItsTurn) {
  eaKit().SetUnitAnswer("b1", UnitAnswer::Fill);
  eaKit().SetUnitAnswer("b2", UnitAnswer::NoFill);
  Start({AdTypeData(AdType::Banner, {{MediationNetwork::EngineAds, "b1"}, {MediationNetwork::EngineAds, "b2"}})},
        /*settle=*/false);
  auto& zones = controller->MediationBanner()->Zones();
  // b1's answer waits for the next frame: its load is in flight.
  ASSERT_TRUE(Adapter().IsAnyBannerLoadStarted());
  EXPECT_TRUE(zones[0]->IsLoadingInProgress());
  int b2Answers = 0;
  auto c1 = zones[1]->OnLoad([&] { ++b2Answers; });
  auto c2 = zones[1]->OnFailedLoad([&] { ++b2Answers; });
  // Asked while b1 holds the turn, b2 is turned away without a trace: no loading flag, no call to
  // the network, and neither a success nor a failure reported.
  zones[1]->Load();
  EXPECT_FALSE(zones[1]->IsLoadingInProgress());
  EXPECT_EQ(CallCount("Banner.Load b2"), 0u);
  // b1 loads, which lets the walk go on to b2; b2 fails, which ends its turn too.
  Settle();
  EXPECT_TRUE(zones[0]->IsLoaded());
  EXPECT_EQ(CallCount("Banner.Load b2"), 1u);
  // The single answer is the failure of the walk's own load; the refused attempt above added none.
  EXPECT_EQ(b2Answers, 1);
  EXPECT_FALSE(zones[1]->IsLoaded());
  EXPECT_FALSE(zones[1]->IsLoadingInProgress());
  EXPECT_FALSE(Adapter().IsAnyBannerLoadStarted());
  EXPECT_EQ(eaKit().Calls().back(), "Banner.Hide true");
  EXPECT_TRUE(debug.Has("DEBUG_ADS: EngineAds<b2> on failed load: Banner with error: No fill"));
  // The next walk asks b2 again but not the loaded b1.
  controller->MediationBanner()->Load(true);
  Settle();
  // The counts are totals since the start: b1 stays at the 1 of the first walk, while b2 goes from
  // 1 to 2.
  EXPECT_EQ(CallCount("Banner.Load b1"), 1u);
  EXPECT_EQ(CallCount("Banner.Load b2"), 2u);
}

TEST_F(EngineAdsZonesTest, ABannerShowsSilentlyAndComesBackAfterItsDestroyingHide) {
  eaKit().SetUnitAnswer("banner", UnitAnswer::Fill);
  Start({AdTypeData(AdType::Banner, {{MediationNetwork::EngineAds, "banner"}})});
  auto& bannerHolder = *controller->MediationBanner();
  auto* zone = bannerHolder.Zones()[0].get();
  ASSERT_TRUE(zone->IsLoaded());
  // Drops the "loaded" event of the start, so that the emptiness checked at the end speaks only of
  // showing and hiding.
  heard.clear();
  bannerHolder.Show();
  EXPECT_TRUE(Banner::visible());
  EXPECT_EQ(Banner::shownPlacement(), "banner");
  // A pause only hides the banner and keeps it alive, whereas Hide further down destroys it. Both
  // can be undone without a new load, which the call count of 1 at the end confirms.
  bannerHolder.Pause(true);
  EXPECT_FALSE(Banner::visible());
  EXPECT_FALSE(Banner::destroyed());
  bannerHolder.Pause(false);
  EXPECT_TRUE(Banner::visible());
  bannerHolder.Hide();
  EXPECT_TRUE(Banner::destroyed());
  EXPECT_TRUE(zone->IsLoaded());  // stays loaded: never asked again
  bannerHolder.Show();
  EXPECT_TRUE(Banner::visible());
  Settle();
  EXPECT_TRUE(heard.empty());
  // rfind with position 0 can match only at the start of the line, so npos means that the line
  // does not begin with "show".
  for (const auto& line : AdLines()) EXPECT_EQ(line.rfind("show", 0), std::string::npos) << line;
  EXPECT_EQ(CallCount("Banner.Load banner"), 1u);
}

TEST_F(EngineAdsZonesTest, PlacementsMatchIgnoringCaseAndOnlyAWatchedVideoRewards) {
  // The upper-case spelling belongs to no zone, but it is loaded directly further down and so
  // needs an answer of its own.
  for (const char* unit : {"video", "rewardedVideo", "REWARDEDVIDEO"}) eaKit().SetUnitAnswer(unit, UnitAnswer::Fill);
  Start({AdTypeData(AdType::Interstitial, {{MediationNetwork::EngineAds, "video"}}),
         AdTypeData(AdType::Rewarded, {{MediationNetwork::EngineAds, "rewardedVideo"}})});
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded EngineAds<video> Interstitial", "loaded EngineAds<rewardedVideo> Rewarded"}));
  // Another spelling of the placement is the zone's own; every report is relayed.
  heard.clear();
  Advertisement::Load("REWARDEDVIDEO");
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded EngineAds<rewardedVideo> Rewarded"}));

  // With the reward withheld, the ad is still shown and closed, and the close alone must not be
  // taken for a reward.
  SetAdSeconds(1, /*noReward=*/true);
  heard.clear();
  facade->Show(AdType::Rewarded, "tag");
  PlayAndClose();
  EXPECT_EQ(heard, (std::vector<std::string>{"showed EngineAds<rewardedVideo> Rewarded",
                                             "closed EngineAds<rewardedVideo> Rewarded"}));
  SetAdSeconds(1);
  auto* reward = controller->MediationReward()->Zones()[0].get();
  // The first show used up the ad, so another is loaded before the second show. `heard` is cleared
  // after that, which keeps the new "loaded" out of the expected list.
  reward->Load();
  Settle();
  heard.clear();
  facade->Show(AdType::Rewarded, "tag");
  PlayAndClose();
  EXPECT_EQ(heard, (std::vector<std::string>{"showed EngineAds<rewardedVideo> Rewarded", "reward EngineAds<rewardedVideo>",
                                             "closed EngineAds<rewardedVideo> Rewarded"}));
  heard.clear();
  facade->Show(AdType::Interstitial, "");
  PlayAndClose();
  EXPECT_EQ(heard, (std::vector<std::string>{"showed EngineAds<video> Interstitial", "closed EngineAds<video> Interstitial"}));

  // A zone that has gone is no longer a listener.
  plexa::MediationZoneData record;
  record.Network = MediationNetwork::EngineAds;
  record.DefaultZoneId = "video";
  // The zone is created and destroyed within this statement. It shares its placement with the live
  // zone, so had it kept listening, the load below could be reported twice instead of once.
  std::make_shared<ea::EngineAdsInterstitialZone>(Adapter(), record).reset();
  heard.clear();
  Advertisement::Load("video");
  Settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded EngineAds<video> Interstitial"}));
}

// No failure is reported for a placement: the walk waits out its 10 s and moves on.
TEST_F(EngineAdsZonesTest, AnUnreportedFailureIsPassedByTheTimeOut) {
  eaKit().SetUnitAnswer("video", UnitAnswer::NoFill);
  kit().SetUnitAnswer("i", UnitAnswer::Fill);
  Start({AdTypeData(AdType::Interstitial, {{MediationNetwork::EngineAds, "video"}, {MediationNetwork::AdMob, "i"}})});
  EXPECT_EQ(AdLines(), (std::vector<std::string>{"load Interstitial EngineAds video"}));
  // 9.8 s is inside the 10 s limit, so the trace still holds only the load; 0.4 more makes 10.2
  // and the time-out passes the turn to AdMob. The Settle after it gives AdMob's answer time to
  // arrive.
  Advance(9.8);
  EXPECT_EQ(AdLines().size(), 1u);
  Advance(0.4);
  Settle();
  EXPECT_EQ(AdLines(), (std::vector<std::string>{"load Interstitial EngineAds video", "failed Interstitial EngineAds video timeout",
                                                 "load Interstitial AdMob i", "loaded Interstitial AdMob i"}));
}

}  // namespace
