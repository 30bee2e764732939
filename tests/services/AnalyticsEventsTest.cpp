/*
 * Checks the exact event texts sent for screens, push and rate prompts, cross promotion and ads. A
 * test calls the event groups directly or raises the ad provider's events, then compares the whole
 * list of game events in order, so an extra event fails as surely as a missing one. The current
 * screen is shared state: the funnels group sets it and ad events begin with it. Direct calls send
 * at once, while the provider's reports need a step of the world first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/AnalyticsFixture.h"
#include "services/BaseEventsSender.h"
#include "services/CrAdsEventsGroup.h"
#include "services/CrPushRateEventsGroup.h"
#include "services/CtrPlexaEventsGroup.h"
#include "services/FunnelsEventsGroup.h"

namespace {

using ads::AdType;
using Strings = std::vector<std::string>;

// The scene numbers the game's level ids carry.
enum class Level { Logo = 0, MainMenu = 1, Factory = 2, Runner = 3, City = 10 };

class AnalyticsEventsTest : public testing_support::AnalyticsFixture {
 protected:
  // `sender` is null until Build has run, so the two accessors below can be used only after it.
  void SetUp() override {
    AnalyticsFixture::SetUp();
    Build();
  }
  services::FunnelsEventsGroup& funnels() { return sender->FunnelsEventsGroup(); }
  services::CrAdsEventsGroup& adsGroup() { return sender->AdsEventsGroup(); }
};

TEST_F(AnalyticsEventsTest, FunnelScreensOfScenesAndPopups) {
  funnels().StartScreen(Level::MainMenu);
  funnels().StartScreen(Level::Factory);
  funnels().StartScreen(Level::Runner);
  funnels().StartScreen("CharacterSelect");
  funnels().StartScreen(Level::City);  // no funnel screen: nothing, and the screen stays
  // Logo and the empty name behave like City: no event, and the screen stays "CharacterSelect".
  funnels().StartScreen(Level::Logo);
  funnels().StartScreen("");
  EXPECT_EQ(funnels().CurrentScreenId(), "CharacterSelect");
  funnels().ContinueScreen(Level::MainMenu);  // sends nothing
  EXPECT_EQ(funnels().CurrentScreenId(), "MainMenu");
  EXPECT_EQ(sender->CurrentScreenId(), "MainMenu");

  // Seven StartScreen calls leave four events, and ContinueScreen moves the screen to "MainMenu"
  // without adding a fifth.
  EXPECT_EQ(GameEvents(), (Strings{"Funnels=MainMenu_start", "Funnels=Factory_start", "Funnels=Runner_start",
                                   "Funnels=CharacterSelect_start"}));
  EXPECT_TRUE(debug.Has("ANALYTICS: MIRABOLT_ANALYTICS_(Funnels=MainMenu_start)"));
}

// No screen is started here, so these groups work without one. Push and rate share one key and
// differ in the value's prefix, while cross promotion passes the given name through and adds
// "-Show" or "-Click".
TEST_F(AnalyticsEventsTest, PushRateAndCrossPromotionTexts) {
  using A = services::CrPushRateEventsGroup::ActionType;
  auto& pushRate = sender->PushRateEventsGroup();
  pushRate.LogPushAction(A::Open);
  pushRate.LogPushAction(A::Agree);
  pushRate.LogPushAction(A::Refuse);
  pushRate.LogRateAction(A::Open);
  pushRate.LogRateAction(A::Agree);
  pushRate.LogRateAction(A::Refuse);
  auto& plexa = sender->PlexaEventsGroup();
  plexa.ShowAd("interstitial_featured");
  plexa.ClickAd("banner_backfill");
  plexa.ShowIcon("WinPopup");
  plexa.ClickIcon("Big");

  EXPECT_EQ(GameEvents(),
            (Strings{"CR_PUSH/RATE=Push-Open", "CR_PUSH/RATE=Push-Agree", "CR_PUSH/RATE=Push-Refuse",
                     "CR_PUSH/RATE=Rate-Open", "CR_PUSH/RATE=Rate-Agree", "CR_PUSH/RATE=Rate-Refuse",
                     "CTR_PLEXA=interstitial_featured-Show", "CTR_PLEXA=banner_backfill-Click",
                     "CTR_PLEXA=WinPopup-Show", "CTR_PLEXA=Big-Click"}));
}

TEST_F(AnalyticsEventsTest, AnAdOfferIsLoggedOncePerScreenVisitAndNeverForBanners) {
  adsGroup().ShowAdElement(AdType::Rewarded);  // no screen yet: nothing
  // The people tablet opens with a client behind an ad, twice in a row.
  for (int visit = 0; visit < 2; ++visit) {
    funnels().StartScreen("CharacterSelect");
    adsGroup().ShowAdElement(AdType::Rewarded);
    adsGroup().ShowAdElement(AdType::Rewarded);
    adsGroup().ShowAdElement(AdType::Banner);
    funnels().ContinueScreen(Level::MainMenu);
  }
  funnels().StartScreen(Level::Factory);
  adsGroup().ShowAdElement(AdType::Banner);
  adsGroup().ShowAdElement(AdType::Interstitial);

  // Two events for each of the two visits and two for Factory make six.
  EXPECT_EQ(GameEvents(), (Strings{"Funnels=CharacterSelect_start", "CR_ADS=CharacterSelect-rewarded-show",
                                   "Funnels=CharacterSelect_start", "CR_ADS=CharacterSelect-rewarded-show",
                                   "Funnels=Factory_start", "CR_ADS=Factory-interstitial-show"}));
}

TEST_F(AnalyticsEventsTest, ShowsAndClicksReportedByTheFacade) {
  provider.showed.Raise("AdMob<b1>", AdType::Banner, "");  // before any screen
  // Delivers the banner report while there is still no screen, which leaves the part before
  // "-banner-show" empty.
  Step();
  funnels().StartScreen("ZindlesSelect");
  provider.showed.Raise("AdMob<i1>", AdType::Interstitial, "");  // automatic: nothing
  // With a placement text, a shown interstitial or rewarded ad is logged as a click; the text
  // itself does not appear in the event.
  provider.showed.Raise("AdMob<i1>", AdType::Interstitial, "speed-up");
  provider.showed.Raise("AdMob<r1>", AdType::Rewarded, "RewardForCharacter.Mirri");
  provider.clicked.Raise("AdMob<b1>", AdType::Banner);
  provider.clicked.Raise("AdMob<i1>", AdType::Interstitial);  // nothing
  // A banner is logged as a show even with a placement text.
  provider.showed.Raise("AdMob<b1>", AdType::Banner, "RewardForCharacter.Mirri");
  EXPECT_EQ(GameEvents(), (Strings{"CR_ADS=-banner-show", "Funnels=ZindlesSelect_start"}))
      << "the facade's reports arrive on the next frame";
  Step();
  // The one step delivers all waiting reports in the order they were raised.
  EXPECT_EQ(GameEvents(),
            (Strings{"CR_ADS=-banner-show", "Funnels=ZindlesSelect_start", "CR_ADS=ZindlesSelect-interstitial-click",
                     "CR_ADS=ZindlesSelect-rewarded-click", "CR_ADS=ZindlesSelect-banner-click",
                     "CR_ADS=ZindlesSelect-banner-show"}));
}

}  // namespace
