/*
 * Drives ad mediation from start-up to show and reward against a scripted ad network, then
 * compares the recorded ad lines, network calls and debug lines with exact expectations. A test
 * usually scripts the network through kit() first, then builds the world and supplies the zone
 * data and the age that let the mediation start. Time is moved by hand with Step, Advance and
 * Settle, so time-outs and caching passes come when the test asks for them. Holding answers back
 * until ReleaseHeld keeps a walk open in the middle. Table-driven tests rebuild the fixture for
 * each row, so that one row's lines and loaded zones do not reach the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MediationFixture.h"
#include "ads/mediation/AdaptersData.h"
#include "ads/mediation/AbstractMediationNetworkAdapter.h"
#include "ads/mediation/MediationFactory.h"
#include "sdk/FullScreenAdScreen.h"
#include "sdk/admob/MobileAds.h"

namespace {

using ads::AdType;
using plexa::MediationNetwork;
using sdk::UnitAnswer;
using testing_support::AdMobData;
using testing_support::AdTypeData;

class MediationTest : public testing_support::MediationFixture {
 protected:
  // Keeps the order of the remaining lines. The prefix is compared as plain text, not as a whole
  // word: with "load", both "load Rewarded AdMob r" and "loaded Rewarded AdMob r" go, while "show
  // Rewarded AdMob r" stays.
  static std::vector<std::string> Without(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) != 0) out.push_back(l);
    return out;
  }
};

// The walk loads one zone at a time in order until two are loaded; answers come on the
// network's thread.
TEST_F(MediationTest, WaterfallWalksInOrderUntilTwoAreLoaded) {
  // One row: answers[i] is scripted for the i-th zone, lines is the complete expected log in
  // order, and loaded is how many zones must hold an ad at the end.
  struct Case {
    const char* name;
    std::vector<UnitAnswer> answers;
    std::vector<std::string> lines;
    int loaded;
  };
  // In the first row a fills (one loaded), b fails, and c fills (two loaded), which ends the walk.
  // In the second row c and d would fill too, but two are reached at b, so no line for them may
  // appear. In the last row the list simply runs out, and the walk must still report completion
  // with nothing loaded.
  const std::vector<Case> cases = {
      {"ok fail ok",
       {UnitAnswer::Fill, UnitAnswer::NoFill, UnitAnswer::Fill},
       {"load Interstitial AdMob a", "loaded Interstitial AdMob a", "load Interstitial AdMob b",
        "failed Interstitial AdMob b error", "load Interstitial AdMob c", "loaded Interstitial AdMob c"},
       2},
      {"two first, the rest untouched",
       {UnitAnswer::Fill, UnitAnswer::Fill, UnitAnswer::Fill, UnitAnswer::Fill},
       {"load Interstitial AdMob a", "loaded Interstitial AdMob a", "load Interstitial AdMob b",
        "loaded Interstitial AdMob b"},
       2},
      {"all fail",
       {UnitAnswer::NoFill, UnitAnswer::NoFill},
       {"load Interstitial AdMob a", "failed Interstitial AdMob a error", "load Interstitial AdMob b",
        "failed Interstitial AdMob b error"},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework calls SetUp once per test, not once per row. Tearing down first closes the
    // fixture it opened, and the last row's fixture is left for the framework's own TearDown, so
    // the calls stay paired.
    TearDown();
    SetUp();
    std::vector<testing_support::Zone> zones;
    // Four ids set the limit for a row: a fifth answer would read past this array.
    const char* ids[] = {"a", "b", "c", "d"};
    for (size_t i = 0; i < c.answers.size(); ++i) {
      zones.push_back({MediationNetwork::AdMob, ids[i]});
      kit().SetUnitAnswer(ids[i], c.answers[i]);
    }
    // The answers are scripted before this call, since starting also starts the first walk and its
    // first request.
    StartWith({AdTypeData(AdType::Interstitial, zones)});
    Settle(8);
    EXPECT_EQ(AdLines(), c.lines);
    EXPECT_TRUE(debug.Has("DEBUG_ADS: Waterfall completed: Interstitial"));
    const auto& all = controller->MediationInterstitial()->Zones();
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](auto& z) { return z->IsLoaded(); }), c.loaded);
    // One loaded zone is enough for the type to count as available; two is only where the walk
    // stops.
    EXPECT_EQ(provider->IsAvailable(AdType::Interstitial), c.loaded > 0);
  }
}

// Runs two passes over the same four zones. The first loads c and d because a and b fail; the
// second finds a and b filling, reaches two with them, and gives up the lower pair.
TEST_F(MediationTest, AWalkDropsLoadedZonesBelowTheTwoItKeeps) {
  kit().SetUnitAnswer("a", UnitAnswer::NoFill);
  kit().SetUnitAnswer("b", UnitAnswer::NoFill);
  kit().SetUnitAnswer("c", UnitAnswer::Fill);
  kit().SetUnitAnswer("d", UnitAnswer::Fill);
  StartWith({AdTypeData(AdType::Interstitial, {{MediationNetwork::AdMob, "a"}, {MediationNetwork::AdMob, "b"},
                                               {MediationNetwork::AdMob, "c"}, {MediationNetwork::AdMob, "d"}})});
  Settle(8);
  // The indexes follow the order of the zone data, so 0 to 3 stand for a to d in both passes.
  const auto& zones = controller->MediationInterstitial()->Zones();
  ASSERT_TRUE(zones[2]->IsLoaded() && zones[3]->IsLoaded());
  kit().SetUnitAnswer("a", UnitAnswer::Fill);
  kit().SetUnitAnswer("b", UnitAnswer::Fill);
  // Clears the first pass out of the log, so that AdLines below holds the second walk alone.
  engine::Log::Clear();
  // Moves just past the moment the next caching pass is due; the tenth of a second keeps the check
  // off the exact boundary.
  Advance(controller->CacheRepeateTime() + 0.1f);
  Settle(6);
  // No line for c or d: the walk starts again from the top and a and b already make two, so it
  // ends before reaching them.
  EXPECT_EQ(AdLines(), (std::vector<std::string>{"load Interstitial AdMob a", "loaded Interstitial AdMob a",
                                                 "load Interstitial AdMob b", "loaded Interstitial AdMob b"}));
  EXPECT_TRUE(zones[0]->IsLoaded() && zones[1]->IsLoaded());
  EXPECT_FALSE(zones[2]->IsLoaded() || zones[3]->IsLoaded());  // dropped at the walk's end
}

// A zone that never answers is passed over after its type's time-out; an answer after that
// changes nothing in the walk.
TEST_F(MediationTest, TimeOutsMoveOnAndALateAnswerIsNotHeard) {
  struct Case {
    AdType type;
    double timeout;
  };
  for (const Case c : {Case{AdType::Interstitial, 10.0}, Case{AdType::Banner, 5.0}}) {
    const std::string type(ads::ToString(c.type));
    SCOPED_TRACE(type);
    TearDown();
    SetUp();
    // Held keeps an answer back until ReleaseHeld, which lets the first zone's fill arrive after
    // its time-out.
    kit().SetMode(sdk::AdNetworkMode::Held);
    kit().SetUnitAnswer("slow", UnitAnswer::Fill);
    kit().SetUnitAnswer("next", UnitAnswer::NoAnswer);
    StartWith({AdTypeData(c.type, {{MediationNetwork::AdMob, "slow"}, {MediationNetwork::AdMob, "next"}})});
    // Looks at both sides of the limit. For an interstitial, at 9.9 seconds only the first request
    // is there; 0.2 seconds later, at 10.1, the time-out and the next request are both logged. For
    // a banner the two moments are 4.9 and 5.1.
    Advance(c.timeout - 0.1);
    EXPECT_EQ(AdLines(), (std::vector<std::string>{"load " + type + " AdMob slow"}));
    Advance(0.2);
    EXPECT_EQ(AdLines(), (std::vector<std::string>{"load " + type + " AdMob slow", "failed " + type + " AdMob slow timeout",
                                                   "load " + type + " AdMob next"}));
    // The held answer of the first zone comes late, on the releasing thread.
    EXPECT_GE(kit().ReleaseHeld(), 1u);
    Settle();
    // Still the same three lines: the late fill adds no "loaded" line and does not end the wait
    // for the second zone.
    EXPECT_EQ(AdLines().size(), 3u);
    // The second zone was asked before the last check, so one more full time-out is enough to
    // carry it past its own limit, counted from its own request.
    Advance(c.timeout);
    EXPECT_EQ(AdLines().back(), "failed " + type + " AdMob next timeout");
    EXPECT_TRUE(debug.Has("DEBUG_ADS: Waterfall completed: " + type));
    // Its ad stays in the zone and counts from now on.
    EXPECT_TRUE(provider->IsAvailable(c.type));
  }
}

TEST_F(MediationTest, ASecondStartDuringAWalkIsRefused) {
  // With the answer held, the walk begun by StartWith is still waiting for its zone when Load is
  // called again.
  kit().SetMode(sdk::AdNetworkMode::Held);
  StartWith({AdTypeData(AdType::Rewarded, {{MediationNetwork::AdMob, "r"}})});
  controller->MediationReward()->Load(true);
  EXPECT_TRUE(debug.Has("DEBUG_ADS: Waterfall not started: Rewarded, already in process"));
}

TEST_F(MediationTest, WaterfallOffStandsTheWalkStillUntilItIsBackOn) {
  kit().SetUnitAnswer("a", UnitAnswer::NoFill);
  kit().SetUnitAnswer("b", UnitAnswer::Fill);
  kit().SetMode(sdk::AdNetworkMode::Held);
  StartWith({AdTypeData(AdType::Interstitial, {{MediationNetwork::AdMob, "a"}, {MediationNetwork::AdMob, "b"}})});
  // Switched off while the first zone's answer is outstanding. That answer is still taken in and
  // logged as a failure, but it does not lead to a request for b.
  controller->SetWaterfallState(false);
  kit().ReleaseHeld();
  // Twenty seconds is twice the interstitial time-out of ten, so a walk that was merely slow would
  // have moved on by now.
  Advance(20);
  EXPECT_EQ(AdLines(), (std::vector<std::string>{"load Interstitial AdMob a", "failed Interstitial AdMob a error"}));
  controller->SetWaterfallState(true);
  // The walk goes on from where it stood: the next request is for b, not for a again.
  Step(2);
  EXPECT_EQ(AdLines().back(), "load Interstitial AdMob b");
}

// The mediation starts at the first of its conditions, once; nothing reaches the network before.
TEST_F(MediationTest, StartsAtTheFirstConditionAndNeverBefore) {
  // The two conditions are an age given while data is there, in either order, and a scene load
  // while data is there. AdsOff takes the same steps as DataThenAge, to show that the mediation
  // still counts as started but asks for no ad.
  enum class Order { DataThenAge, AgeThenData, SceneLoadWithData, AdsOff };
  for (Order order : {Order::DataThenAge, Order::AgeThenData, Order::SceneLoadWithData, Order::AdsOff}) {
    SCOPED_TRACE(static_cast<int>(order));
    TearDown();
    SetUp();
    kit().SetMode(sdk::AdNetworkMode::Held);
    if (order == Order::AdsOff) content.adsEnabled = false;
    Build();
    auto data = AdMobData({AdTypeData(AdType::Interstitial, {{MediationNetwork::AdMob, "i"}})});
    switch (order) {
      case Order::DataThenAge:
      case Order::AdsOff:
        holder->SetMediationData(data);
        Advance(1);
        EXPECT_FALSE(controller->Initiated());
        EXPECT_TRUE(kit().Calls().empty());
        coppa->SetAge(7);
        break;
      case Order::AgeThenData:
        coppa->SetAge(7);
        Advance(1);
        EXPECT_FALSE(controller->Initiated());
        holder->SetMediationData(data);
        break;
      case Order::SceneLoadWithData:
        holder->SetMediationData(data);
        Advance(1);
        EXPECT_TRUE(kit().Calls().empty());
        // No age has been given in this case, so the scene load alone must set off the start.
        levelChanger->StartLoadLevel(core::LevelId::MainMenu, false);
        break;
    }
    // Checked before any frame is stepped: the start happens inside the call that completed the
    // condition.
    EXPECT_TRUE(controller->Initiated());
    Step(2);
    const auto calls = kit().Calls();
    if (order == Order::AdsOff) {
      EXPECT_TRUE(calls.empty());
      EXPECT_TRUE(debug.Has("DEBUG_ADS: Mediation: caching disabled by purchase"));
      EXPECT_FALSE(provider->IsAvailable(AdType::Interstitial));
    } else {
      // The first pass asks before the adapter's own start, which comes with the next frame.
      ASSERT_GE(calls.size(), 3u);
      EXPECT_EQ(calls[0], "InterstitialAd.LoadAd i");
      EXPECT_EQ(calls[1], "MobileAds.SetiOSAppPauseOnBackground true");
      EXPECT_EQ(calls[2], "MobileAds.Initialize");
      EXPECT_EQ(std::count(calls.begin(), calls.end(), "InterstitialAd.LoadAd i"), 1);
    }
    // The other conditions do nothing more.
    coppa->SetAge(8);
    levelChanger->StartLoadLevel(core::LevelId::MainMenu, false);
    Step(2);
    // calls is a copy taken before the extra age and scene load, so equality means that not one
    // further network call was made.
    EXPECT_EQ(kit().Calls(), calls);
  }
}

TEST_F(MediationTest, TheFactoryMakesOnlyWhatTheDataEnables) {
  // IronSource has no banner zone class.
  struct Case {
    const char* name;
    std::string admobAppId;
    bool thirdPartyAds;
    std::vector<testing_support::Zone> zones;
    // The ids that must survive, in data order; an empty list means that the banner type gets no
    // zones at all.
    std::vector<std::string> expectedIds;
  };
  const std::vector<Case> cases = {
      {"all usable", "ca-app", true, {{MediationNetwork::AdMob, "b1"}, {MediationNetwork::AdMob, "b2"}}, {"b1", "b2"}},
      {"blank app id", "   ", true, {{MediationNetwork::AdMob, "b1"}}, {}},
      {"third-party ads off", "ca-app", false, {{MediationNetwork::AdMob, "b1"}}, {}},
      {"zone without id", "ca-app", true, {{MediationNetwork::AdMob, ""}, {MediationNetwork::AdMob, "b2"}}, {"b2"}},
      {"yandex never", "ca-app", true, {{MediationNetwork::Yandex, "y"}, {MediationNetwork::AdMob, "b1"}}, {"b1"}},
      {"no banner class", "ca-app", true, {{MediationNetwork::IronSource, "is"}, {MediationNetwork::AdMob, "b1"}}, {"b1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    kit().SetMode(sdk::AdNetworkMode::Held);
    Build(c.thirdPartyAds);
    auto data = AdMobData({AdTypeData(AdType::Banner, c.zones)}, c.admobAppId);
    // Yandex and IronSource get an app id in each row, so a missing one cannot be why their zones
    // are left out.
    data.AdaptersData->YandexAdapterData = plexa::YandexAdapterData{std::string("yandex-app")};
    data.AdaptersData->IronSourceAdapterData = plexa::IronSourceAdapterData{std::string("is-app")};
    // The age comes first, so handing over the data starts the mediation at once and the zones can
    // be read below without stepping a frame.
    coppa->SetAge(7);
    holder->SetMediationData(data);
    std::vector<std::string> ids;
    for (auto& z : controller->MediationBanner()->Zones()) ids.push_back(z->ZoneData().ZoneId);
    EXPECT_EQ(ids, c.expectedIds);
    // The message is expected in the IronSource row and must be absent in the others. The name is
    // turned into a std::string because comparing two char pointers would compare addresses, not
    // text.
    EXPECT_EQ(debug.Has("IronSource not supported Banner ad type!"), std::string(c.name) == "no banner class");
    auto& factory = world->projectContainer().Resolve<ads::mediation::MediationFactory>();
    EXPECT_EQ(factory.Adapters().count(MediationNetwork::Yandex), 0u);
  }
}

TEST_F(MediationTest, TheVersionListReadsEngineAdsIronSourceAdMob) {
  // No age and no zone data are supplied: the versions must be readable before the mediation has
  // started. The comparison covers the order of the list too.
  Build();
  auto& factory = world->projectContainer().Resolve<ads::mediation::MediationFactory>();
  EXPECT_EQ(factory.GetAdaptersVersions(), (std::vector<std::pair<std::string, std::string>>{
                                               {"EngineAds", "4.4.1"}, {"IronSource", "7.1.6-r"}, {"AdMob", "6.0.0"}}));
}

TEST_F(MediationTest, CachingPassesComeAtOnceThenEvery30To60Seconds) {
  kit().SetMode(sdk::AdNetworkMode::Held);
  Build();
  int passes = 0;
  // Both subscriptions are made before the start, because the first pass is raised inside
  // SetMediationData; a later subscriber would miss it and count from zero.
  auto c = controller->OnCache().Subscribe([&] { ++passes; });
  std::vector<double> times;
  auto c2 = controller->OnCache().Subscribe([&] { times.push_back(world->time().time); });
  coppa->SetAge(7);
  holder->SetMediationData(AdMobData({AdTypeData(AdType::Interstitial, {{MediationNetwork::AdMob, "i"}})}));
  EXPECT_EQ(passes, 1);
  Advance(400);
  // Seven is the least that gaps of at most 60 seconds allow: one pass at the start, then at the
  // latest at 60, 120, 180, 240, 300 and 360 seconds, all within the 400.
  ASSERT_GE(times.size(), 7u);
  for (size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], 30.0 - 0.02);
    EXPECT_LE(times[i] - times[i - 1], 60.0 + 0.02);
  }
  // With the waterfall off or offline, passes still log and come, but load nothing.
  const auto loadsBefore = kit().Calls().size();
  controller->SetWaterfallState(false);
  const int before = passes;
  // 61 seconds is longer than the longest gap, so each of the two advances holds at least one
  // pass, hence before + 2 below.
  Advance(61);
  // The network goes offline before the waterfall is switched back on. In the other order there
  // would be a moment with both in place, in which a load could start.
  internet.online = false;
  controller->SetWaterfallState(true);
  Advance(61);
  EXPECT_GE(passes, before + 2);
  EXPECT_EQ(kit().Calls().size(), loadsBefore);
  EXPECT_GE(debug.Lines("DEBUG_ADS: Mediation: Caching ads").size(), static_cast<size_t>(passes));
}

// A rewarded show's tag travels back with its show and its reward, whatever the zone says.
TEST_F(MediationTest, ShowsAndRewardsCarryTheTagOfTheLastShow) {
  kit().SetMode(sdk::AdNetworkMode::Worker);
  // Reads the settings, changes two of them and writes the whole set back, so the others keep
  // their values.
  auto s = kit().Settings();
  s.units["r"] = UnitAnswer::Fill;
  s.adSeconds = 1;
  kit().SetSettings(s);
  StartWith({AdTypeData(AdType::Rewarded, {{MediationNetwork::AdMob, "r"}})});
  Settle();
  ASSERT_TRUE(facade->IsAvailable(AdType::Rewarded));
  std::vector<std::string> heard;
  engine::Connections cs;
  cs += facade->OnShowed().Subscribe([&](const std::string& id, AdType t, const std::string& tag) {
    heard.push_back("showed " + id + " " + std::string(ads::ToString(t)) + " " + tag);
  });
  cs += facade->OnRewardRecieved().Subscribe([&](const std::string& id, const std::string& tag) { heard.push_back("reward " + id + " " + tag); });
  cs += facade->OnClosed().Subscribe([&](const std::string& id, AdType) { heard.push_back("closed " + id); });
  facade->Show(AdType::Rewarded, "RewardForCharacter.Nessa");
  // The ad is set to last 1 second, and 1.1 takes it just past its end, so the reward is earned
  // before it closes.
  ASSERT_TRUE(PlayAndCloseAd(1.1));
  // The order matters as much as the text: shown, rewarded, closed. The closing event has no tag,
  // so a listener that needs it must keep it from the earlier two.
  EXPECT_EQ(heard, (std::vector<std::string>{"showed AdMob<r> Rewarded RewardForCharacter.Nessa",
                                             "reward AdMob<r> RewardForCharacter.Nessa", "closed AdMob<r>"}));
  // Removes the "load" and "loaded" lines together, so loads before or after the show cannot
  // disturb the comparison.
  const auto lines = Without(AdLines(), "load");
  EXPECT_EQ(lines, (std::vector<std::string>{"show Rewarded AdMob r", "reward Rewarded AdMob r RewardForCharacter.Nessa",
                                      "closed Rewarded AdMob r"}));
  // A show request with nothing loaded changes the tag and raises nothing.
  facade->Show(AdType::Interstitial, "other");
  EXPECT_EQ(provider->AdTag(), "RewardForCharacter.Nessa");  // no interstitial holder: untouched
}

}  // namespace
