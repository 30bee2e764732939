/*
 * Checks which user properties reach the analytics double, and when. A test prepares locale,
 * stored preferences and content flags, calls Build to start the services, then raises ad or
 * monetization events and reads the last value sent. Preferences survive Restart, while the
 * analytics double is cleared by hand where a test must prove that a value was sent again.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/IAnalyticsUserProperties.h"
#include "engine/Prefs.h"
#include "sdk/DeviceLocale.h"
#include "services/AnalyticsFixture.h"

namespace {

using ads::AdType;
using core::AnalyticsUserPropertyId;

class UserPropertiesTest : public testing_support::AnalyticsFixture {
 protected:
  static std::optional<std::string> Value(const char* name) { return sdk::Analytics::UserPropertyValue(name); }
  core::IAnalyticsUserProperties& registry() {
    return world->projectContainer().Resolve<core::IAnalyticsUserProperties>();
  }
};

TEST_F(UserPropertiesTest, StartValues) {
  // Locale and preferences must be in place before Build, since the values expected below are the
  // ones reported at start.
  sdk::DeviceLocale::Set("pt-BR");
  engine::PlayerPrefs::SetInt("CakeCount", 17);
  engine::PlayerPrefs::SetInt("ADS_COUNTER_RewardsPerUser", 3);
  Build();
  EXPECT_EQ(Value("Language"), "pt");
  EXPECT_EQ(Value("CycleNumber"), "17");
  EXPECT_EQ(Value("MonetizationStatus"), "ads");
  EXPECT_EQ(Value("MonetizationType"), std::nullopt) << "absent until the first monetisation data";
  // A counter with nothing stored is reported as "0", unlike MonetizationType, which stays absent.
  EXPECT_EQ(Value("BannersPerUser"), "0");
  EXPECT_EQ(Value("InterstitialsPerUser"), "0");
  EXPECT_EQ(Value("RewardsPerUser"), "3");
  EXPECT_TRUE(debug.Has("ANALYTICS: PROPERTY: set CycleNumber to value 17"));
  EXPECT_TRUE(debug.Has("ANALYTICS: PROPERTY: set Language to value pt"));
}

TEST_F(UserPropertiesTest, MonetizationStatusFollowsTheContentSwitch) {
  // unlockAll outranks adsEnabled: both rows with it set expect "unlock_all", and adsEnabled
  // decides only between the other two.
  struct Case {
    bool unlockAll, adsEnabled;
    const char* status;
  };
  for (Case c : {Case{true, true, "unlock_all"}, Case{true, false, "unlock_all"}, Case{false, true, "ads"},
                 Case{false, false, "no_ads"}}) {
    SCOPED_TRACE(c.status);
    Restart();
    // Without this, the value sent in the previous case could satisfy the check, as the first two
    // cases expect the same status.
    sdk::Analytics::Reset();
    sdk::Analytics::SetCallbackMode(sdk::CallbackMode::Inline);
    content.unlockAll = c.unlockAll;
    content.adsEnabled = c.adsEnabled;
    Build();
    EXPECT_EQ(Value("MonetizationStatus"), c.status);
  }
  // The last case left both flags false. Starting again from "ads" makes each of the two later
  // changes visible in the status.
  content.unlockAll = false;
  content.adsEnabled = true;
  Restart();
  Build();
  content.DisableAds();
  EXPECT_EQ(Value("MonetizationStatus"), "no_ads");
  content.UnlockAll();
  EXPECT_EQ(Value("MonetizationStatus"), "unlock_all");
}

TEST_F(UserPropertiesTest, MonetizationTypeIsTheNameOfEachArrivedType) {
  Build();
  monetization.Arrive(plexa::MonetizationType::AdsPriority);
  EXPECT_EQ(Value("MonetizationType"), "AdsPriority");
  monetization.Arrive(plexa::MonetizationType::CustomPriority1);
  EXPECT_EQ(Value("MonetizationType"), "CustomPriority1");
}

// Of four interstitial events one counts: two come from Crosspromo sources and one is a failed
// show. Of three banner events the two from EngineAds count, so repeats from one source add up.
// The single rewarded show gives 1.
TEST_F(UserPropertiesTest, AdCountersCountShownAdsButNotCrossPromotion) {
  Build();
  provider.showed.Raise("AdMob<i1>", AdType::Interstitial, "");
  provider.showed.Raise("CrosspromoFeatured<f1>", AdType::Interstitial, "");
  provider.showed.Raise("CrosspromoBackFill<b1>", AdType::Interstitial, "");
  provider.showed.Raise("CrosspromoBackFill<b2>", AdType::Banner, "");
  provider.showed.Raise("EngineAds<banner>", AdType::Banner, "");
  provider.showed.Raise("EngineAds<banner>", AdType::Banner, "");
  provider.showed.Raise("IronSource<r>", AdType::Rewarded, "RewardForCharacter.Tolly");
  provider.failedShowed.Raise("AdMob<i1>", AdType::Interstitial);
  Step();
  // The default of -1 tells a counter that was never written from one stored as 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ADS_COUNTER_InterstitialsPerUser", -1), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ADS_COUNTER_BannersPerUser", -1), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ADS_COUNTER_RewardsPerUser", -1), 1);
  EXPECT_EQ(Value("InterstitialsPerUser"), "1");
  EXPECT_EQ(Value("BannersPerUser"), "2");
  EXPECT_EQ(Value("RewardsPerUser"), "1");

  // The counts outlive the run and are reported at the next start.
  Restart();
  // With the sent values wiped, the "2" below can only come from the count stored by the run
  // before.
  sdk::Analytics::Reset();
  sdk::Analytics::SetCallbackMode(sdk::CallbackMode::Inline);
  Build();
  EXPECT_EQ(Value("BannersPerUser"), "2");
  provider.showed.Raise("AdMob<i1>", AdType::Interstitial, "");
  Step();
  // The stored 1 plus the one show in this run: counting goes on from the saved value.
  EXPECT_EQ(Value("InterstitialsPerUser"), "2");
}

TEST_F(UserPropertiesTest, SetPropertyValueSendsAndTellsListenersOnlyForKnownIds) {
  Build();
  std::vector<AnalyticsUserPropertyId> updated;
  auto connection = registry().OnUserPropertyUpdated().Subscribe([&](AnalyticsUserPropertyId id) { updated.push_back(id); });
  registry().SetPropertyValue(AnalyticsUserPropertyId::CycleNumber, "18");
  registry().SetPropertyValue(AnalyticsUserPropertyId::Language, "fr");
  // Taken after the two valid calls, so any send for the unknown id would change the size.
  size_t sent = sdk::Analytics::UserProperties().size();
  // 7 stands for an id the registry does not know: the call must neither send nor notify.
  registry().SetPropertyValue(static_cast<AnalyticsUserPropertyId>(7), "x");
  EXPECT_EQ(sdk::Analytics::UserProperties().size(), sent);
  // Compares order as well as content, one notification for each accepted call.
  EXPECT_EQ(updated, (std::vector{AnalyticsUserPropertyId::CycleNumber, AnalyticsUserPropertyId::Language}));
  EXPECT_EQ(Value("CycleNumber"), "18");
  EXPECT_EQ(Value("Language"), "fr");
}

}  // namespace
