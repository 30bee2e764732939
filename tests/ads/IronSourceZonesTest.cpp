#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MediationFixture.h"
#include "ads/mediation/ironsource/IronSourceAdapter.h"
#include "ads/mediation/ironsource/IronSourceInterstitialZone.h"
#include "ads/mediation/ironsource/IronSourceRewardZone.h"
#include "sdk/FullScreenAdScreen.h"
#include "sdk/engineads/Advertisement.h"
#include "sdk/ironsource/IronSource.h"
#include "sdk/ironsource/IronSourceEvents.h"

namespace {

using ads::AdType;
using plexa::MediationNetwork;
using sdk::UnitAnswer;
using sdk::ironsource::IronSource;
using sdk::ironsource::IronSourceError;
using sdk::ironsource::IronSourceEvents;
using testing_support::AdTypeData;
using testing_support::NetworksData;
namespace is = ads::mediation::ironsource;

class IronSourceZonesTest : public testing_support::MediationFixture {
 protected:
  static sdk::AdNetworkKit& isKit() { return IronSource::Kit(); }
  // Kit settings and unit answers must be in place before this call, since the first loads go out
  // during the start. On return those loads have been answered, unless their unit is set to give
  // no answer.
  void Start(std::vector<plexa::MediationAdTypeData> types) {
    StartWithData(NetworksData(std::move(types)));
    Listen();
    Settle();
  }
  static size_t CallCount(const std::string& call) {
    const auto calls = isKit().Calls();
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
  }
  // The 1.1 s wait fits ads of 1 s, so tests that use this set adSeconds to 1 first. A missing ad
  // screen fails the test but returns only from this helper.
  void CloseTheAd() {
    Advance(1.1);
    ASSERT_NE(sdk::FullScreenAdScreen::Current(), nullptr);
    sdk::FullScreenAdScreen::Current()->Close();
    Settle();
  }
};

// Every instance's event reaches every zone of its kind: interstitials keep to their exact
// id, rewarded videos to any id that contains theirs.
TEST_F(IronSourceZonesTest, EachEventReachesEveryZoneOfItsKindAndOnlyTheMatchingOnesAct) {
  auto s = isKit().Settings();
  s.fillRate = 0;
  // Leaves the loads of all four units unanswered, so that whatever is heard later comes from the
  // events raised by hand.
  for (const char* unit : {"is-a", "is-b", "rv-a", "rv-b"}) s.units[unit] = UnitAnswer::NoAnswer;
  isKit().SetSettings(s);
  Start({AdTypeData(AdType::Interstitial, {{MediationNetwork::IronSource, "is-a"}, {MediationNetwork::IronSource, "is-b"}}),
         AdTypeData(AdType::Rewarded, {{MediationNetwork::IronSource, "rv-a"}, {MediationNetwork::IronSource, "rv-b"}})});
  ASSERT_TRUE(heard.empty());
  using E = IronSourceEvents;
  struct Case {
    const char* name;
    std::function<void()> raise;
    std::vector<std::string> expected;
  };
  // Two matching rules are told apart. "is-a-eu" contains "is-a", yet no interstitial zone acts on
  // it; "rv-b-eu" contains "rv-b", so that rewarded zone acts, while rv-a does not. The
  // containment goes one way only: "rv-" is part of both rewarded ids but contains neither, so
  // nobody answers.
  const std::vector<Case> cases = {
      {"interstitial, exact id", [] { E::onInterstitialAdReadyDemandOnlyEvent.Raise("is-a"); },
       {"loaded IronSource<is-a> Interstitial"}},
      {"interstitial, id containing a zone's", [] { E::onInterstitialAdReadyDemandOnlyEvent.Raise("is-a-eu"); }, {}},
      {"interstitial, the other zone's id", [] { E::onInterstitialAdOpenedDemandOnlyEvent.Raise("is-b"); },
       {"showed IronSource<is-b> Interstitial"}},
      {"interstitial, nobody's", [] { E::onInterstitialAdClosedDemandOnlyEvent.Raise("is"); }, {}},
      {"rewarded, id containing a zone's", [] { E::onRewardedVideoAdLoadedDemandOnlyEvent.Raise("rv-b-eu"); },
       {"loaded IronSource<rv-b> Rewarded"}},
      {"rewarded, exact id", [] { E::onRewardedVideoAdOpenedDemandOnlyEvent.Raise("rv-a"); },
       {"showed IronSource<rv-a> Rewarded"}},
      {"rewarded, within a longer id", [] { E::onRewardedVideoAdRewardedDemandOnlyEvent.Raise("x-rv-a-y"); },
       {"reward IronSource<rv-a>"}},
      {"rewarded, shorter than a zone's", [] { E::onRewardedVideoAdClosedDemandOnlyEvent.Raise("rv-"); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    isKit().Deliver(c.raise);  // on the network's thread
    // Waits for the network's thread to finish raising, then runs the frames that bring the report
    // to the main thread; comparing earlier could find `heard` still empty.
    Settle();
    EXPECT_EQ(heard, c.expected);
  }
  // The matching interstitial's flags follow its report; the other's stay.
  auto& zones = controller->MediationInterstitial()->Zones();
  EXPECT_FALSE(zones[0]->IsLoadingInProgress());
  // IsLoaded also depends on the network's own word, so a ready event alone does not make the zone
  // loaded.
  EXPECT_FALSE(zones[0]->IsLoaded());  // reported ready, but the network has no ad for it
}

TEST_F(IronSourceZonesTest, AShownInterstitialIsNotLoadedWhileTheNetworkStillSaysReady) {
  // Makes the network go on calling the instance ready after it was shown. A false IsLoaded below
  // can then come only from what the zone itself remembers about the show.
  IronSource::Agent().SetReadyStaysAfterShow(true);
  isKit().SetUnitAnswer("is-a", UnitAnswer::Fill);
  auto s = isKit().Settings();
  s.adSeconds = 1;
  isKit().SetSettings(s);
  Start({AdTypeData(AdType::Interstitial, {{MediationNetwork::IronSource, "is-a"}})});
  auto* zone = controller->MediationInterstitial()->Zones()[0].get();
  ASSERT_TRUE(zone->IsLoaded());
  facade->Show(AdType::Interstitial, "");
  // Checked straight after the show, before any frame or event, so the zone gives up its loaded
  // state within the call.
  EXPECT_FALSE(zone->IsLoaded());
  EXPECT_TRUE(IronSource::Agent().isISDemandOnlyInterstitialReady("is-a"));
  // Goes to the zone directly, past the facade and its choice of zone, to test the zone's own
  // guard. The call count stays at the 1 of the first show.
  dynamic_cast<is::IronSourceInterstitialZone*>(zone)->Show("");  // not loaded: nothing
  EXPECT_EQ(CallCount("showISDemandOnlyInterstitial is-a"), 1u);
  CloseTheAd();
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded IronSource<is-a> Interstitial", "showed IronSource<is-a> Interstitial",
                                             "closed IronSource<is-a> Interstitial"}));
  const auto lines = AdLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "show Interstitial IronSource is-a"), lines.end());
}

TEST_F(IronSourceZonesTest, ARewardedLoadOnAnAvailableInstanceAnswersNothingAndAViewRewardsBeforeItsClose) {
  isKit().SetUnitAnswer("rv", UnitAnswer::Fill);
  auto s = isKit().Settings();
  s.adSeconds = 1;
  isKit().SetSettings(s);
  Start({AdTypeData(AdType::Rewarded, {{MediationNetwork::IronSource, "rv"}})});
  auto* zone = controller->MediationReward()->Zones()[0].get();
  ASSERT_TRUE(zone->IsLoaded());
  // The instance already has an ad, so this load ends at once: the loading flag is down without a
  // frame, the network is not called a second time and no second "loaded" is heard.
  zone->Load();
  EXPECT_FALSE(zone->IsLoadingInProgress());
  Settle();
  EXPECT_EQ(CallCount("loadISDemandOnlyRewardedVideo rv"), 1u);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded IronSource<rv> Rewarded"}));
  facade->Show(AdType::Rewarded, "tag");
  CloseTheAd();
  // The order in the list matters: the reward has to be heard before the close, not merely at some
  // point.
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded IronSource<rv> Rewarded", "showed IronSource<rv> Rewarded",
                                             "reward IronSource<rv>", "closed IronSource<rv> Rewarded"}));
}

TEST_F(IronSourceZonesTest, TheStartPauseAndResumeReachTheSdkAndAFailureCarriesItsDescription) {
  auto s = isKit().Settings();
  s.error = "No ads to load";
  s.units["is-a"] = UnitAnswer::NoFill;
  isKit().SetSettings(s);
  Start({AdTypeData(AdType::Interstitial, {{MediationNetwork::IronSource, "is-a"}})});
  EXPECT_TRUE(debug.Has("DEBUG_ADS: IronSource<is-a> on failed load: Interstitial with error: No ads to load"));
  EXPECT_FALSE(controller->MediationInterstitial()->Zones()[0]->IsLoadingInProgress());
  // Each change of the world's pause state is passed on once, which gives the two
  // onApplicationPause calls that end the list below.
  world->SetPaused(true);
  world->SetPaused(false);
  // The first load reaches the network before its start, as the caching pass runs first.
  EXPECT_EQ(isKit().Calls(), (std::vector<std::string>{"loadISDemandOnlyInterstitial is-a", "validateIntegration",
                                                       "initISDemandOnly is-app interstitial rewardedvideo",
                                                       "onApplicationPause true", "onApplicationPause false"}));
  EXPECT_EQ(is::IronSourceAdapter::GetBannerPosition(ads::BannerPosition::Top),
            sdk::ironsource::IronSourceBannerPosition::TOP);
}

TEST_F(IronSourceZonesTest, AZoneThatHasGoneHearsNothing) {
  Start({AdTypeData(AdType::Interstitial, {{MediationNetwork::IronSource, "is-a"}})});
  auto& adapter = AdapterOf<is::IronSourceAdapter>(MediationNetwork::IronSource);
  plexa::MediationZoneData record;
  record.Network = MediationNetwork::IronSource;
  record.DefaultZoneId = "gone";
  // The zone made by Start is already subscribed, so the counts are compared with this value and
  // not with zero.
  const size_t before = IronSourceEvents::onInterstitialAdReadyDemandOnlyEvent.count();
  {
    auto zone = std::make_shared<is::IronSourceInterstitialZone>(adapter, record);
    auto reward = std::make_shared<is::IronSourceRewardZone>(adapter, record);
    // Two zones were created but the count rises by one: the rewarded zone does not subscribe to
    // the interstitial event.
    EXPECT_EQ(IronSourceEvents::onInterstitialAdReadyDemandOnlyEvent.count(), before + 1);
  }
  // Leaving the scope dropped the last references, so destroying the zone must have ended its
  // subscription.
  EXPECT_EQ(IronSourceEvents::onInterstitialAdReadyDemandOnlyEvent.count(), before);
  heard.clear();
  // The surviving zone is is-a, which ignores the id "gone", so a "loaded" heard here could come
  // only from the destroyed interstitial zone.
  isKit().Deliver([] {
    IronSourceEvents::onInterstitialAdReadyDemandOnlyEvent.Raise("gone");
    IronSourceEvents::onRewardedVideoAdLoadFailedDemandOnlyEvent.Raise("gone", IronSourceError{"late"});
  });
  Settle();
  EXPECT_TRUE(heard.empty());
}

// Both networks answer, show and close on their own threads while the main loop asks and
// shows: facade events only on the main thread, nothing lost.
TEST_F(IronSourceZonesTest, WorkerThreadStressWithEngineAds) {
  for (auto* k : {&isKit(), &sdk::engineads::Advertisement::Kit()}) {
    auto s = k->Settings();
    s.fillRate = 0.6;
    // Shorter than the 0.1 s that each stress round waits before closing, so a shown ad can run
    // its course within the round. The 0.6 fill rate mixes successes with failures.
    s.adSeconds = 0.05;
    k->SetSettings(s);
  }
  std::vector<testing_support::Zone> full, banners;
  // The networks alternate in the list, is0, ea0, is1, ea1 and so on, so a walk keeps crossing
  // from one network to the other. Interstitial and rewarded share the same ids.
  for (int i = 0; i < 3; ++i) {
    full.push_back({MediationNetwork::IronSource, "is" + std::to_string(i)});
    full.push_back({MediationNetwork::EngineAds, "ea" + std::to_string(i)});
    banners.push_back({MediationNetwork::EngineAds, "b" + std::to_string(i)});
  }
  Start({AdTypeData(AdType::Banner, banners), AdTypeData(AdType::Interstitial, full), AdTypeData(AdType::Rewarded, full)});
  // Each round moves the clock by 11.1 s, so 30 rounds cover about 333 simulated seconds.
  Stress(30);
}

}  // namespace
