/*
 * Tests the mediation zones that wrap the cross-promotion ads, first made one by one and then
 * through the whole mediation. An event starts in the ad view, passes through the ad object to the
 * zones that have subscribed to it, and comes out as a report of the mediation provider, which the
 * fixture writes down as text. Begin must run first, since it registers the adapters, builds the
 * container and connects that record. The tests then settle when a zone starts relaying, how zones
 * that share one ad behave, and how a full-screen ad holds back the banner rotation and the sound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CrosspromoFixture.h"
#include "ads/AdsTestDoubles.h"
#include "ads/AdvertismentBannerController.h"
#include "ads/AdvertismentController.h"
#include "ads/AdvertismentInstaller.h"
#include "ads/MediationFixture.h"
#include "ads/WithOutConsent.h"
#include "ads/mediation/AdaptersData.h"
#include "ads/mediation/IBannerZone.h"
#include "ads/mediation/IInterstitialZone.h"
#include "ads/mediation/IRewardZone.h"
#include "ads/mediation/MediationAdBehavior.h"
#include "ads/mediation/MediationController.h"
#include "ads/mediation/MediationFactory.h"
#include "ads/mediation/MediationInstaller.h"
#include "audio/AudioMixer.h"
#include "core/COPPA.h"
#include "core/LevelChangerInstaller.h"
#include "core/LoadscreenManager.h"
#include "crosspromo/CrosspromoBannerGroupView.h"
#include "crosspromo/CrosspromoBannerImageView.h"
#include "crosspromo/zones/BackFillAdapter.h"
#include "crosspromo/zones/CrosspromoAdapterSettings.h"
#include "crosspromo/zones/FeaturedAdapter.h"

namespace {

using ads::AdType;
using plexa::MediationNetwork;
using testing_support::AdTypeData;
namespace mediation = ads::mediation;

// The cross-promotion as the app installs it, with the facade and the mediation above it;
// this app's back-fill module on (its built-in copy makes the back-fill banner and
// interstitial ready) and no promoted app cached.
class CrosspromoZonesTest : public crosspromo_test::CrosspromoFixture {
 protected:
  // Starts the app with the given waterfall records. An empty list leaves the mediation without
  // zones of its own, so the zones a test makes by hand are the source of what is heard.
  void Begin(std::vector<plexa::MediationAdTypeData> types, bool modulesOn = true) {
    // The adapters are registered before the container is built, because the mediation and Make
    // look up the zone classes in that registry.
    plexa::crosspromo::zones::BackFillAdapter::Register();
    plexa::crosspromo::zones::FeaturedAdapter::Register();
    Start(Gate::None, [&](di::Container& c) {
      c.Bind<core::IDebugService>().FromInstance(&debug);
      c.Bind<core::IContentService>().FromInstance(&content);
      c.Bind<core::IInternetConnection>().FromInstance(&internet);
      c.Bind<core::COPPA>().AsSingle();
      core::LevelChangerInstaller::Install<core::LoadscreenManager>(c, nullptr);
      ads::AdvertismentInstaller<ads::AdvertismentController, ads::WithOutConsent>::Install(c);
      mediation::MediationInstaller::Install(c);
    });
    if (modulesOn) ModulesOn();
    // Neither com.main nor com.a is cached, so an ad that reports itself ready does so through the
    // built-in copy.
    holder->SetCrosspromoBackFillData(plexa::PlexaJson::Read<plexa::BackFillData>(
        R"({"Default":{"LanguageCode":"en","MainApp":"com.main","OtherApps":["com.a"]}})"));
    auto& c = world->projectContainer();
    // The age is given before the mediation data arrives and the controller is first resolved
    // here, so start-up already finds it.
    c.Resolve<core::COPPA>().SetAge(7);
    plexa::MediationData data;
    data.AdTypesData = std::move(types);
    holder->SetMediationData(data);
    mediationController = &c.Resolve<mediation::MediationController>();
    // A failed ASSERT leaves just this helper; the calling test would go on with the pointers
    // below still null.
    ASSERT_TRUE(mediationController->Initiated());
    facade = &c.Resolve<ads::AdvertismentController>();
    provider = &c.Resolve<mediation::MediationAdBehavior>();
    // Two steps let the start-up run out before the record is cleared and connected, so its
    // reports do not mix with those of the test.
    Step(2);
    // The provider's reports, as they are raised.
    heard.clear();
    cs += provider->OnShowed([this](const std::string& id, AdType t, const std::string&) { Add("showed " + id + " " + Name(t)); });
    cs += provider->OnClosed([this](const std::string& id, AdType t) { Add("closed " + id + " " + Name(t)); });
    cs += provider->OnClicked([this](const std::string& id, AdType t) { Add("clicked " + id + " " + Name(t)); });
    cs += provider->OnLoaded([this](const std::string& id, AdType t) { Add("loaded " + id + " " + Name(t)); });
    cs += provider->OnFailedLoad([this](const std::string& id, AdType t, const std::string&) { Add("failed " + id + " " + Name(t)); });
    cs += provider->OnRewardRecieved([this](const std::string& id, const std::string& tag) { Add("reward " + id + " [" + tag + "]"); });
  }
  // Turns the type into the word used at the end of a report, as in "showed CrosspromoBackFill<a>
  // Interstitial".
  static std::string Name(AdType t) { return std::string(ads::ToString(t)); }
  void Add(std::string s) { heard.push_back(std::move(s)); }

  /// A zone of the registry's class for this source and type, as the factory makes it.
  std::shared_ptr<mediation::IAdsZone> Make(MediationNetwork network, AdType type, const std::string& id = "") {
    auto& c = world->projectContainer();
    auto& factory = c.Resolve<mediation::MediationFactory>();
    plexa::MediationZoneData record;
    record.Network = network;
    // The id stays unset when none is given, and the reports then show empty brackets, as in
    // "CrosspromoFeatured<>".
    if (!id.empty()) record.DefaultZoneId = id;
    const auto* make = mediation::AdaptersData::GetZoneType(network, type);
    EXPECT_NE(make, nullptr);
    return (*make)(c, *factory.Adapters().at(network), record);
  }
  // Picks the kind of zone at run time. The last cast is on a reference, so a zone that is none of
  // the three kinds throws std::bad_cast instead of being passed over silently.
  static void ShowZone(mediation::IAdsZone& zone) {
    if (auto* b = dynamic_cast<mediation::IBannerZone*>(&zone)) b->Show();
    else if (auto* i = dynamic_cast<mediation::IInterstitialZone*>(&zone)) i->Show("tag");
    else dynamic_cast<mediation::IRewardZone&>(zone).Show("tag");
  }
  // The player closes the interstitial view once its close button has grown in.
  void CloseInterstitial() {
    Advance(3.5);
    ASSERT_TRUE(TapCanvas("CloseButton"));
  }

  // The three doubles are bound by address, so they are members and stay alive with the fixture.
  testing_support::RecordingDebugService debug;
  testing_support::FakeContentService content;
  testing_support::FakeInternet internet;
  mediation::MediationController* mediationController = nullptr;
  ads::AdvertismentController* facade = nullptr;
  mediation::MediationAdBehavior* provider = nullptr;
  std::vector<std::string> heard;
  // The handlers write to the record above. Being declared after it, the connections are destroyed
  // first.
  engine::Connections cs;
};

TEST_F(CrosspromoZonesTest, LoadAnswersOnceBeforeItReturnsAndNeverReportsALoad) {
  struct Case {
    MediationNetwork network;
    AdType type;
    bool modulesOn;
    bool loaded;
  } cases[] = {
      {MediationNetwork::CrosspromoBackFill, AdType::Banner, true, true},
      {MediationNetwork::CrosspromoBackFill, AdType::Interstitial, true, true},
      {MediationNetwork::CrosspromoBackFill, AdType::Rewarded, true, false},  // no video cached
      {MediationNetwork::CrosspromoBackFill, AdType::Interstitial, false, false},
      {MediationNetwork::CrosspromoFeatured, AdType::Banner, true, false},  // no featured app
      {MediationNetwork::CrosspromoFeatured, AdType::Interstitial, true, false},
      {MediationNetwork::CrosspromoFeatured, AdType::Rewarded, true, false},
  };
  for (const Case& k : cases) {
    // A case needs a world of its own, as the module switch differs and state would carry over.
    // The first round removes the world that the test framework set up, and the one from the last
    // round is left for the framework to tear down.
    TearDown();
    SetUp();
    Begin({}, k.modulesOn);
    SCOPED_TRACE(std::string(plexa::EnumName(k.network)) + " " + Name(k.type));
    auto zone = Make(k.network, k.type);
    EXPECT_EQ(zone->GetAdType(), k.type);
    int loads = 0, fails = 0;
    auto a = zone->OnLoad([&] { ++loads; });
    auto b = zone->OnFailedLoad([&] { ++fails; });
    // There is no step between the load and the checks, so the answer has to arrive during the
    // call itself.
    zone->Load();
    EXPECT_EQ(loads, k.loaded ? 1 : 0);
    EXPECT_EQ(fails, k.loaded ? 0 : 1);
    EXPECT_EQ(zone->IsLoaded(), k.loaded);
    EXPECT_FALSE(zone->IsLoadingInProgress());
    zone->Dispose();  // changes nothing
    EXPECT_EQ(zone->IsLoaded(), k.loaded);
    // The zone's own listeners got their answer, but the provider reports neither a load nor a
    // failure for it, even two steps later.
    Step(2);
    EXPECT_TRUE(heard.empty());
  }
}

// Two back-fill interstitial records share one ad: a zone relays only once it has shown, and
// then every event of that ad, whichever zone showed it; a hidden interstitial is only closed.
TEST_F(CrosspromoZonesTest, TwoZonesOfOneAdRelayEveryEventTwiceOnceBothHaveShown) {
  // Without waterfall records, a and b are the two zones whose relaying can be seen here.
  Begin({});
  auto a = Make(MediationNetwork::CrosspromoBackFill, AdType::Interstitial, "a");
  auto b = Make(MediationNetwork::CrosspromoBackFill, AdType::Interstitial, "b");
  ShowZone(*a);
  EXPECT_EQ(heard, std::vector<std::string>{"showed CrosspromoBackFill<a> Interstitial"}) << "reported at once";
  CloseInterstitial();
  // Zone a subscribed when it was shown and stays subscribed, so b's show is reported once for
  // each of them, a first.
  ShowZone(*b);
  ASSERT_TRUE(TapCanvas("Picture"));  // the gate lets it through; the view hides
  // The first two entries come from a alone, as b had not been shown yet. The rest come in pairs,
  // and no interstitial event turns into a reward.
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "showed CrosspromoBackFill<a> Interstitial", "closed CrosspromoBackFill<a> Interstitial",
                       "showed CrosspromoBackFill<a> Interstitial", "showed CrosspromoBackFill<b> Interstitial",
                       "clicked CrosspromoBackFill<a> Interstitial", "clicked CrosspromoBackFill<b> Interstitial",
                       "closed CrosspromoBackFill<a> Interstitial", "closed CrosspromoBackFill<b> Interstitial"}));
  // Gone zones hear nothing more.
  heard.clear();
  a.reset();
  b.reset();
  // Shows the ad itself without a zone. Its events are raised as before, so an empty record proves
  // that the destroyed zones have let go of their subscriptions.
  controller->BackFill().Interstitial().Show();
  CloseInterstitial();
  EXPECT_TRUE(heard.empty());
}

TEST_F(CrosspromoZonesTest, TheFeaturedBannerRelaysFromItsFirstLoadTheOthersFromTheirFirstShow) {
  Begin({});
  auto featured = Make(MediationNetwork::CrosspromoFeatured, AdType::Banner);
  auto backFill = Make(MediationNetwork::CrosspromoBackFill, AdType::Banner);
  auto rewarded = Make(MediationNetwork::CrosspromoFeatured, AdType::Rewarded);
  // Raises the view's events directly, with no ad on screen. What is heard then depends purely on
  // which zones have subscribed.
  auto push = [&] {
    for (auto network : {MediationNetwork::CrosspromoFeatured, MediationNetwork::CrosspromoBackFill}) {
      view->PushShowEvent(plexa::AdType::Banner, network);
      view->PushHideEvent(plexa::AdType::Banner, network);
    }
    view->PushHideEvent(plexa::AdType::Rewarded, MediationNetwork::CrosspromoFeatured);
  };
  // A zone that has just been made has no subscription, so the same events go unheard before the
  // loads.
  push();
  EXPECT_TRUE(heard.empty());
  featured->Load();
  backFill->Load();
  rewarded->Load();
  // All three zones have now been loaded, but only the featured banner subscribes at that point.
  push();
  EXPECT_EQ(heard, (std::vector<std::string>{"showed CrosspromoFeatured<> Banner", "closed CrosspromoFeatured<> Banner"}));
  // A rewarded ad's hide is its reward, then its close; hidden again, rewarded again.
  heard.clear();
  // No featured app is set, so there is nothing to show and no "showed" is reported, but the zone
  // subscribes all the same. Its reward carries an empty tag although Show was given "tag".
  ShowZone(*rewarded);
  view->PushHideEvent(plexa::AdType::Rewarded, MediationNetwork::CrosspromoFeatured);
  view->PushHideEvent(plexa::AdType::Rewarded, MediationNetwork::CrosspromoFeatured);
  EXPECT_EQ(heard, (std::vector<std::string>{"reward CrosspromoFeatured<> []", "closed CrosspromoFeatured<> Rewarded",
                                             "reward CrosspromoFeatured<> []", "closed CrosspromoFeatured<> Rewarded"}));
}

TEST_F(CrosspromoZonesTest, EitherBannerZonePausesTheOneBannerPresenterAndHideTakesItAway) {
  Begin({});
  auto featured = std::dynamic_pointer_cast<mediation::IBannerZone>(Make(MediationNetwork::CrosspromoFeatured, AdType::Banner));
  auto backFill = std::dynamic_pointer_cast<mediation::IBannerZone>(Make(MediationNetwork::CrosspromoBackFill, AdType::Banner));
  ASSERT_TRUE(backFill->IsLoaded());
  backFill->Show();
  auto* image = view->BannerGroupView()._bannerImageView.get();
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->gameObject().activeSelf());
  // The featured zone has shown nothing, yet its pause takes down the back-fill zone's banner, and
  // the back-fill zone can lift that pause again. The pause therefore belongs to the shared
  // presenter and not to a zone.
  featured->Pause(true);
  EXPECT_FALSE(image->gameObject().activeSelf());
  backFill->Pause(false);
  EXPECT_TRUE(image->gameObject().activeSelf());
  backFill->Hide();
  // The pause and its end switched the image off and on without a report; only the real show and
  // hide are heard.
  EXPECT_EQ(heard, (std::vector<std::string>{"showed CrosspromoBackFill<> Banner", "closed CrosspromoBackFill<> Banner"}));
  EXPECT_FLOAT_EQ(plexa::crosspromo::zones::CrosspromoAdapterSettings::IPhoneXOffset, 45);
  EXPECT_FLOAT_EQ(plexa::crosspromo::zones::CrosspromoAdapterSettings::InterstitialScaleCoef, 0.8f);
  EXPECT_FLOAT_EQ(plexa::crosspromo::zones::CrosspromoAdapterSettings::BannerHeightCoef, 1);
}

// Through the mediation: the waterfall finds the back-fill ads ready within their loads; while
// the interstitial is up the banner rotation stands still and the sound is off.
TEST_F(CrosspromoZonesTest, WhileACrosspromoInterstitialIsUpTheRotationStandsStillAndTheSoundIsOff) {
  // One source for each type, both with an empty zone id, so the banner reports to count read
  // "CrosspromoBackFill<> Banner".
  Begin({AdTypeData(AdType::Banner, {{MediationNetwork::CrosspromoBackFill, ""}}),
         AdTypeData(AdType::Interstitial, {{MediationNetwork::CrosspromoBackFill, ""}})});
  auto& rotation = world->projectContainer().Resolve<ads::AdvertismentBannerController>();
  // Counts the rotation's turns by the show reports that the provider has raised so far.
  auto bannerShows = [&] { return std::count(heard.begin(), heard.end(), "showed CrosspromoBackFill<> Banner"); };
  ASSERT_TRUE(facade->IsAvailable(AdType::Interstitial));
  rotation.Show();
  Step(2);
  EXPECT_EQ(bannerShows(), 1);
  // These 10 seconds belong to the first banner's turn and have to be kept through the
  // interstitial that follows.
  Advance(10);
  facade->Show(AdType::Interstitial, "");
  EXPECT_TRUE(rotation.BannerPause()->Paused()) << "at once: the report came on the main thread";
  // The banner pause holds at once, but the sound is checked after two steps.
  Step(2);
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  // Much longer than a banner's turn, so a rotation that was still running would have shown a
  // second banner by now.
  Advance(60);
  EXPECT_EQ(bannerShows(), 1);
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  ASSERT_TRUE(TapCanvas("CloseButton"));
  // Closing the interstitial has to undo both effects: the pause is lifted and the volume goes
  // back from 0 to 1.
  Step(2);
  EXPECT_FALSE(rotation.BannerPause()->Paused());
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  // The turn goes on from where it stood: 10 + 22.8 = 32.8 seconds are still too few, and 0.4 more
  // make 33.2, which brings the second banner. Had the 60 seconds counted, it would have come much
  // earlier; had the turn started afresh, it would come later.
  Advance(22.8);  // 10 + 22.8 s unpaused
  EXPECT_EQ(bannerShows(), 1);
  Advance(0.4);
  EXPECT_EQ(bannerShows(), 2);
}

}  // namespace
