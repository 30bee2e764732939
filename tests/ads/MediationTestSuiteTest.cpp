/*
 * Exercises the debug screen that lists ad zones and lets a tester load or show them by hand,
 * along with its timer label, its log panel and the dummy ad provider. The fixture adds the screen
 * to the world's container, and the tests then click its buttons and read its labels, colours and
 * positions directly. Zone buttons are made when the screen opens, so the mediation has to start
 * before an opening can list anything. Label and colour checks step a frame or more first, since
 * the screen refreshes as time moves. Clicks act on the same controllers that the automatic
 * waterfall and banner rotation use, so their effects are checked there as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "MediationFixture.h"
#include "ads/AdvertismentBannerController.h"
#include "ads/DummyAdBehavior.h"
#include "ads/DummyAdsActions.h"
#include "ads/mediation/MediationTestSuiteAdsZoneButton.h"
#include "ads/mediation/MediationTestSuiteController.h"
#include "canvas/Dropdown.h"
#include "canvas/Image.h"
#include "canvas/RectTransform.h"
#include "canvas/Text.h"
#include "content/MediationTestSuiteContent.h"
#include "core/InputBlockManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "sdk/FullScreenAdScreen.h"

namespace {

using ads::AdType;
using ads::mediation::MediationTestSuiteAdsZoneButton;
using ads::mediation::MediationTestSuiteController;
using plexa::MediationNetwork;
using sdk::UnitAnswer;
using testing_support::AdMobData;
using testing_support::AdTypeData;

// Adds the screen to the mediation fixture and turns debug builds on. The screen exists only after
// Build or StartWith, so the accessors below must not be used earlier.
class MediationTestSuiteTest : public testing_support::MediationFixture {
 protected:
  void SetUp() override {
    MediationFixture::SetUp();
    engine::Settings::Get().isDebugBuild = true;
    content::RegisterMediationTestSuiteContent();
    // Only stored here and applied when a test builds its world. The binding is single, so each
    // call to Screen() within a test gives the same object.
    extraBindings = [](di::Container& c) {
      c.BindInterfacesAndSelfTo<MediationTestSuiteController>()
          .FromComponentInNewPrefabResource(MediationTestSuiteController::ResourcesPath)
          .AsSingle();
    };
  }
  void TearDown() override {
    // The setting is reached through a global accessor and would otherwise stay on for tests that
    // come after.
    engine::Settings::Get().isDebugBuild = false;
    MediationFixture::TearDown();
  }
  MediationTestSuiteController& Screen() { return world->projectContainer().Resolve<MediationTestSuiteController>(); }
  ads::AdvertismentBannerController& Banner() { return world->projectContainer().Resolve<ads::AdvertismentBannerController>(); }
  // Finds a button by its object name, which is the network and zone id, as in "AdMob<b0>"; null
  // when none matches. The pointer is not owned and belongs to one opening of the screen: showing
  // it again rebuilds the buttons, so look it up anew.
  MediationTestSuiteAdsZoneButton* Button(const std::string& name) {
    for (const auto& b : Screen().Buttons())
      if (b && b->gameObject().name == name) return b.get();
    return nullptr;
  }
  // Reads the text of the "debug" channel alone, so advertising lines do not mix with the screen's
  // own trace.
  static std::vector<std::string> DebugTrace() {
    std::vector<std::string> out;
    for (const auto& l : engine::Log::Lines("debug")) out.push_back(l.text);
    return out;
  }
  static std::string Label(MediationTestSuiteAdsZoneButton* b) { return b->_label->text; }
};

TEST_F(MediationTestSuiteTest, ListsEveryZoneInColumnsOfSevenAndNoneBeforeTheMediationStarts) {
  Build();
  MediationTestSuiteController& screen = Screen();
  EXPECT_FALSE(screen.IsShowed());
  EXPECT_EQ(screen._versionLabel->text, "2.0.2(250220)");
  screen.Show();
  EXPECT_TRUE(screen.IsShowed());
  // The world is built but has neither age nor data, so there are no zones to list yet.
  EXPECT_TRUE(screen.Buttons().empty());
  EXPECT_FALSE(core::InputBlockManager::IsInputEnabled()) << "the open screen blocks game touches";
  screen.Hide();
  EXPECT_TRUE(core::InputBlockManager::IsInputEnabled());

  kit().SetMode(sdk::AdNetworkMode::Held);
  std::vector<testing_support::Zone> banners;
  // Eight banners are one more than a column holds, which forces a second column with a single
  // button.
  for (int i = 0; i < 8; ++i) banners.push_back({MediationNetwork::AdMob, "b" + std::to_string(i)});
  coppa->SetAge(7);
  holder->SetMediationData(AdMobData({AdTypeData(AdType::Banner, banners),
                                      AdTypeData(AdType::Interstitial, {{MediationNetwork::AdMob, "i"}}),
                                      AdTypeData(AdType::Rewarded, {{MediationNetwork::AdMob, "r"}})}));
  screen.Show();
  // Eight banners, one interstitial and one rewarded zone, each with its own button, whichever
  // list is visible.
  ASSERT_EQ(screen.Buttons().size(), 10u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    MediationTestSuiteAdsZoneButton* b = Button("AdMob<b" + std::to_string(i) + ">");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->transform().parent(), &screen._bannerParent->transform());
    const engine::Vector3 at = b->transform().localPosition();
    // Columns are centred around zero and stand 450 apart, so two of them sit at -225 and 225.
    // Rows go down by 100: b6 ends the first column at y = -600, and b7 opens the second at y = 0.
    EXPECT_FLOAT_EQ(at.x, i < 7 ? -225.0f : 225.0f);
    EXPECT_FLOAT_EQ(at.y, i < 7 ? i * -100.0f : 0.0f);
  }
  EXPECT_FLOAT_EQ(Button("AdMob<i>")->transform().localPosition().x, 0) << "one column sits at the centre";
  // The three numbers are button counts per list, banners first: all zero at the opening before
  // the start, then 8 1 1.
  EXPECT_EQ(DebugTrace(), (std::vector<std::string>{"testsuite show 0 0 0", "testsuite hide", "testsuite show 8 1 1"}));

  // The picker shows one list at a time; a new opening rebuilds the buttons.
  EXPECT_TRUE(screen._bannerParent->activeSelf());
  // Entry 2 of the picker is the rewarded list and entry 0, shown at first, the banners.
  screen._adTypePicker->Select(2);
  EXPECT_FALSE(screen._bannerParent->activeSelf());
  EXPECT_FALSE(screen._interstitialParent->activeSelf());
  EXPECT_TRUE(screen._rewardParent->activeSelf());
  screen.Hide();
  screen.Show();
  Step();
  EXPECT_EQ(screen.Buttons().size(), 10u);
  // Eight children and not sixteen: the buttons of the earlier opening are gone from the parent,
  // not merely hidden.
  EXPECT_EQ(screen._bannerParent->transform().childCount(), 8u);
  screen.Hide();
}

// Colour and click per state: loaded shows, loading ignores, neither loads and stops the
// automatic waterfall; a banner shown by hand stops the rotation and carries "(*)".
TEST_F(MediationTestSuiteTest, ZoneButtonsShowTheirStateAndActByIt) {
  kit().SetUnitAnswer("b", UnitAnswer::Fill);
  kit().SetUnitAnswer("i1", UnitAnswer::Fill);
  kit().SetUnitAnswer("i2", UnitAnswer::Fill);
  // The rewarded zone never fills, so after the first walk it is neither loaded nor loading, the
  // state in which a click starts a load. Both interstitials fill, which leaves a second one to
  // show by hand later.
  kit().SetUnitAnswer("r", UnitAnswer::NoFill);
  auto s = kit().Settings();
  s.adSeconds = 1;
  kit().SetSettings(s);
  StartWith({AdTypeData(AdType::Banner, {{MediationNetwork::AdMob, "b"}}),
             AdTypeData(AdType::Interstitial, {{MediationNetwork::AdMob, "i1"}, {MediationNetwork::AdMob, "i2"}}),
             AdTypeData(AdType::Rewarded, {{MediationNetwork::AdMob, "r"}})});
  Settle(8);
  MediationTestSuiteController& screen = Screen();
  screen.Show();
  Step();
  auto* banner = Button("AdMob<b>");
  auto* second = Button("AdMob<i2>");
  auto* reward = Button("AdMob<r>");
  ASSERT_TRUE(banner && second && reward);
  EXPECT_EQ(banner->_image->color, MediationTestSuiteAdsZoneButton::LoadedColor);
  EXPECT_EQ(Label(banner), "<size=36>AdMob</size>\nb");
  screen._adTypePicker->Select(2);  // only the list shown is refreshed
  Step();
  EXPECT_EQ(reward->_image->color, MediationTestSuiteAdsZoneButton::NotLoadedColor);

  // Not loaded, not loading: a load by hand, the waterfall off.
  kit().SetMode(sdk::AdNetworkMode::Held);
  // Counts requests for this one zone, so traffic from the other zones does not affect the result.
  auto rewardLoads = [] {
    const auto calls = kit().Calls();
    return std::count(calls.begin(), calls.end(), "RewardedAd.LoadAd r");
  };
  // A starting count is needed because the automatic walk has already asked for this zone.
  const auto loadsBefore = rewardLoads();
  reward->Click();
  EXPECT_FALSE(controller->WaterfallState());
  Step();
  EXPECT_EQ(reward->_image->color, MediationTestSuiteAdsZoneButton::LoadingColor);
  reward->Click();
  kit().ReleaseHeld();
  kit().SetMode(sdk::AdNetworkMode::Worker);
  Settle();
  EXPECT_EQ(rewardLoads(), loadsBefore + 1) << "a loading zone ignores clicks";
  EXPECT_EQ(reward->_image->color, MediationTestSuiteAdsZoneButton::NotLoadedColor);
  // Back to the banner list, since a hidden list is not refreshed and the banner's label is
  // checked next.
  screen._adTypePicker->Select(0);

  // A loaded banner: the rotation stops and this zone goes on screen.
  Banner().Show();
  banner->Click();
  Settle();
  EXPECT_FALSE(Banner().RotationEnabled());
  EXPECT_EQ(Label(banner), "<size=36>AdMob(*)</size>\nb");
  EXPECT_TRUE(screen.IsThisCurrentBanner(*banner->Zone()));

  // A loaded interstitial shows past the provider, so its show carries the last show's tag.
  std::vector<std::string> shows;
  auto watch = facade->OnShowed().Subscribe(
      [&](const std::string& id, AdType, const std::string& tag) { shows.push_back(id + " " + tag); });
  // The ordinary show takes i1, the first loaded zone in order, and sets the tag; i2 stays loaded
  // for the click below.
  facade->Show(AdType::Interstitial, "Level.1");
  ASSERT_TRUE(PlayAndCloseAd(1.1));
  // Guards the step that follows: on a zone that is not loaded, the same click would ask for a
  // load and no show would come.
  ASSERT_TRUE(second->Zone()->IsLoaded());
  second->Click();
  ASSERT_TRUE(PlayAndCloseAd(1.1));
  EXPECT_EQ(shows, (std::vector<std::string>{"AdMob<i1> Level.1", "AdMob<i2> Level.1"}));

  // The restart buttons.
  screen.StartWaterfall();
  screen.StartBannersRotation();
  EXPECT_TRUE(controller->WaterfallState());
  EXPECT_TRUE(Banner().RotationEnabled());
  // An open screen blocks game touches, so it is closed before the test ends.
  screen.Hide();
}

TEST_F(MediationTestSuiteTest, TheTimerLabelCountsFromTheLastCachingPass) {
  // Fixes the local offset at zero, so the expected count does not depend on the machine's time
  // zone.
  engine::Time::SetLocalOffset(std::chrono::minutes(0));
  Build();
  MediationTestSuiteController& screen = Screen();
  screen.Show();
  Step();
  // Before any pass: the seconds since the minimum date, 0001-01-01.
  using namespace std::chrono;
  // The clock counts from 1970, so the days between year 1 and 1970 are added: 719162 days of
  // 86400 seconds, or 62135596800 seconds.
  const double since = duration<double>(engine::Time::LocalNow().time_since_epoch()).count() +
                       duration<double>(sys_days(year(1970) / 1 / 1) - sys_days(year(1) / 1 / 1)).count();
  EXPECT_EQ(screen._cacheTimeLabel->text, "Cache timer: " + std::to_string(std::llround(since)) + "/0 (active)\n");
  screen.Hide();

  kit().SetMode(sdk::AdNetworkMode::Held);
  coppa->SetAge(7);
  holder->SetMediationData(AdMobData({AdTypeData(AdType::Banner, {{MediationNetwork::AdMob, "b"}})}));
  // Read after the start, because the interval is still 0 before the first pass, as the "/0" above
  // shows.
  const std::string repeat = std::to_string(std::lround(controller->CacheRepeateTime()));
  screen.Show();
  Advance(3.0);
  EXPECT_EQ(screen._cacheTimeLabel->text, "Cache timer: 3/" + repeat + " (active)\n");
  controller->SetWaterfallState(false);
  Advance(2.5);
  // 3.0 + 2.5 makes 5.5 seconds, shown rounded as 6; two more give 7.5, shown as 8. The count runs
  // on while the waterfall is off, and all of it stays below the 30-second minimum gap, so no new
  // pass resets it.
  EXPECT_EQ(screen._cacheTimeLabel->text, "Cache timer: 6/" + repeat + " (not active)\n");
  Banner().Show();
  Advance(2.0);
  EXPECT_EQ(screen._cacheTimeLabel->text, "Cache timer: 8/" + repeat + " (not active)\nBanner rotation timer: 1/33");
  screen.Hide();
}

TEST_F(MediationTestSuiteTest, TheLogPanelKeepsTheNewestFiftyAdvertisingLines) {
  Build();
  MediationTestSuiteController& screen = Screen();
  for (int i = 1; i <= 51; ++i) debug.Log("DEBUG_ADS", "line " + std::to_string(i));
  debug.Log("OTHER", "not an advertising line");
  // The prefix is recognised even inside a colour tag, and the line is kept with its markup.
  debug.Log("<color=#FF0000>DEBUG_ADS: coloured</color>");
  // Held as a reference and read again further down, where later lines must show up through it.
  const auto& lines = screen._logPanel->Lines();
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_EQ(lines.front(), "<color=#FF0000>DEBUG_ADS: coloured</color>");
  EXPECT_EQ(lines[1], "DEBUG_ADS: line 51");
  EXPECT_EQ(lines.back(), "DEBUG_ADS: line 3") << "the oldest two went";
  // The label grows with its content, at 38 per line plus 10: 1910 for a full panel.
  EXPECT_FLOAT_EQ(screen._logPanel->_logLabelRectTransform->height(), 50 * 38 + 10);
  EXPECT_EQ(screen._logPanel->_logLabel->text.rfind("<color=#FF0000>DEBUG_ADS: coloured</color>\nDEBUG_ADS: line 51\n", 0), 0u);

  // A line from another thread joins at the next frame, on the main thread.
  std::thread([this] { debug.Log("DEBUG_ADS", "from the network"); }).join();
  EXPECT_EQ(lines.front(), "<color=#FF0000>DEBUG_ADS: coloured</color>");
  Step();
  EXPECT_EQ(lines.front(), "DEBUG_ADS: from the network");

  // Outside debug builds the log event is never raised.
  engine::Settings::Get().isDebugBuild = false;
  debug.Log("DEBUG_ADS", "release");
  // Steps a frame as before, so that a line merely queued would have had its chance to appear.
  Step();
  EXPECT_EQ(lines.front(), "DEBUG_ADS: from the network");
}

// Needs no fixture or world. The dummy can stand in where ads are absent: calls are accepted,
// nothing is ever available, and callers must not wait for an event.
TEST(DummyAdsTest, TheDummyProviderAndActionsDoNothing) {
  ads::DummyAdBehavior dummy;
  int raised = 0;
  engine::Connections cs;
  cs += dummy.OnAdvertismentInit([&](const std::string&) { ++raised; });
  cs += dummy.OnLoaded([&](const std::string&, AdType) { ++raised; });
  cs += dummy.OnShowed([&](const std::string&, AdType, const std::string&) { ++raised; });
  cs += dummy.OnRewardRecieved([&](const std::string&, const std::string&) { ++raised; });
  // Init is called after the subscriptions, so an initialisation event would be counted; even so,
  // Initiated stays false below.
  dummy.Init();
  for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::Rewarded}) {
    EXPECT_FALSE(dummy.IsAvailable(type));
    dummy.Show(type, "tag");
    dummy.Hide(type);
  }
  dummy.SetBannerPause(true);
  EXPECT_FALSE(dummy.Initiated());
  EXPECT_EQ(raised, 0);
  EXPECT_NO_THROW(ads::DummyAdsActions::BannerClick());
  EXPECT_NO_THROW(ads::DummyAdsActions::InterstitialClick());
}

}  // namespace
