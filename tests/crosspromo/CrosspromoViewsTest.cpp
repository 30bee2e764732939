/*
 * Plays through the cross-promotion views and what stands behind them, as a player would see them.
 * The first group of tests shows views directly with blank sprites and checks timing, back-key
 * handling, input blocking and the order of events. The second group starts from settings JSON,
 * cached media and play time, and follows a tap on an icon through the counters and the parental
 * gate to the opened store address. It ends with the back-fill ads and the order in which their
 * waterfall offers apps. Time moves only when a test advances it, so the thresholds can be checked
 * from both sides.
 */
#include <gtest/gtest.h>

#include "CrosspromoFixture.h"
#include "canvas/Canvas.h"
#include "delivery/MainMenuController.h"
#include "engine/Scene.h"
#include "factory/FactoryGameConroller.h"
#include "factory/StaticData.h"
#include "engine/Application.h"
#include "media/Animator.h"
#include "media/VideoPlayer.h"
#include "crosspromo/CrosspromoAds.h"
#include "crosspromo/CrosspromoBannerGroupView.h"
#include "crosspromo/CrosspromoIconGroupView.h"
#include "crosspromo/CrosspromoInterstitialGroupView.h"
#include "crosspromo/CrosspromoRewardGroupView.h"
#include "crosspromo/SmallIconButton.h"

namespace {

using crosspromo_test::CrosspromoFixture;
using plexa::AdType;
using plexa::MediationNetwork;

// Adds a log of the view's show, hide and click events, so that tests can check their order and
// not just the final state.
class CrosspromoViewsTest : public CrosspromoFixture {
 protected:
  // Needs Start first, since the view pointer is null until then. Old subscriptions are dropped,
  // so calling it again does not log an event twice.
  void Record() {
    events.Clear();
    events += view->OnShow().Subscribe([this](AdType t, MediationNetwork) { log.push_back("show " + plexa::EnumText(t)); });
    events += view->OnHide().Subscribe([this](AdType t, MediationNetwork) { log.push_back("hide " + plexa::EnumText(t)); });
    events += view->OnClick().Subscribe([this](AdType t, MediationNetwork) { log.push_back("click " + plexa::EnumText(t)); });
  }
  // A blank 8 by 8 image is enough, as these tests check behaviour and not the picture.
  std::shared_ptr<const engine::Sprite> Sprite() { return engine::Sprite::Create(std::make_shared<engine::Texture2D>(8, 8)); }
  std::vector<std::string> log;
  // Declared after the log, so it is destroyed first and no handler can write to a log that is
  // gone.
  engine::Connections events;
};

TEST_F(CrosspromoViewsTest, InterstitialSwallowsTheBackKeyFor3Point4SecondsAndATapClicksThenHides) {
  Start();
  Record();
  view->InterstitialGroupView().Show(MediationNetwork::CrosspromoFeatured, Sprite());
  EXPECT_FALSE(core::InputBlockManager::IsInputEnabled()) << "a full-screen view blocks the game";
  // The two waits lie on either side of the 3.4 second mark: 3.3 is too early for the back key,
  // 3.3 + 0.2 = 3.5 is late enough.
  Advance(3.3);
  Back();
  EXPECT_TRUE(view->InterstitialGroupView().IsShowed()) << "swallowed, not passed on";
  // The view goes on claiming the key while it ignores it; otherwise the press would move on to
  // the next listener.
  EXPECT_TRUE(view->ActivateForBackButton());
  Advance(0.2);
  Back();
  EXPECT_FALSE(view->InterstitialGroupView().IsShowed());
  EXPECT_TRUE(core::InputBlockManager::IsInputEnabled());
  // Shown again and tapped without a wait: the delay holds back the back key, not a click on the
  // picture.
  view->InterstitialGroupView().Show(MediationNetwork::CrosspromoFeatured, Sprite());
  EXPECT_TRUE(TapCanvas("Picture"));
  // The click is reported before the hide that it causes.
  EXPECT_EQ(log, (std::vector<std::string>{"show Interstitial", "hide Interstitial", "show Interstitial", "click Interstitial",
                                           "hide Interstitial"}));
}

TEST_F(CrosspromoViewsTest, RewardedEndsOnlyWhenTheBigIconViewAfterItCloses) {
  Start();
  Record();
  view->RewardGroupView().Show(MediationNetwork::CrosspromoBackFill, "PLEXA/Crosspromo/com.main/en/Rewarded.mp4", Sprite(), "Play!");
  // The view is given a path relative to the cache folder, and the player must receive the full
  // one.
  auto* player = view->RewardGroupView().rewardedVideoView.get()->_videoPlayer.get();
  EXPECT_EQ(player->url, (core::FileManager::CacheFolderPath() / "PLEXA/Crosspromo/com.main/en/Rewarded.mp4").string());
  Advance(0.3);
  Back();
  EXPECT_TRUE(view->RewardGroupView().IsShowed()) << "the countdown holds the back key";
  // The video (5 s long here) ends before a 30 s countdown: the big icon follows at once.
  Advance(6);
  EXPECT_FALSE(view->RewardGroupView().IsShowed());
  EXPECT_TRUE(view->IconGroupView().IsShowed());
  // The end of the video raises no hide. Listeners see the rewarded ad as still running until the
  // big icon view is closed.
  EXPECT_EQ(log, std::vector<std::string>{"show Rewarded"});
  // Gives the big icon view time to open, so that its close button can take the tap.
  Advance(8);
  ASSERT_TRUE(TapCanvas("CloseButton"));
  EXPECT_EQ(log, (std::vector<std::string>{"show Rewarded", "hide Rewarded"}));
  EXPECT_TRUE(core::InputBlockManager::IsInputEnabled());
}

TEST_F(CrosspromoViewsTest, ABackgroundLongerThanTheCountdownEnablesTheCloseButtonOnReturn) {
  Start();
  view->RewardGroupView().Show(MediationNetwork::CrosspromoBackFill, "v.mp4", Sprite(), "");
  auto* rewarded = view->RewardGroupView().rewardedVideoView.get();
  Advance(0.2);  // before the player prepares: only the countdown decides
  EXPECT_FALSE(rewarded->_closeVideoButton.get()->interactable);
  ASSERT_TRUE(rewarded->IsShowed());
  // The pause is driven by direct calls and no frame runs in between, so the 40 seconds can only
  // be learned from the UTC clock. They exceed the 30 second countdown, which therefore counts as
  // finished on return.
  rewarded->OnApplicationPause(true);
  engine::Time::SetUtcNow(engine::Time::UtcNow() + std::chrono::seconds(40));
  rewarded->OnApplicationPause(false);
  EXPECT_TRUE(rewarded->_closeVideoButton.get()->interactable);
  EXPECT_TRUE(rewarded->BackButtonEnabled());
}

TEST_F(CrosspromoViewsTest, BigIconUntouchedReactsOpensAndClicksFromSevenPointNineSeconds) {
  Start();
  int clicks = 0, closes = 0;
  view->IconGroupView().Show(Sprite(), "Play!", [&] { ++clicks; }, [&] { ++closes; });
  auto* big = view->IconGroupView().bigIconSingleView.get();
  auto* animator = Find("Gift")->GetComponent<engine::Animator>();
  (void)animator;
  // The waits add up to 3.9, 4.1, 7.8 and 8.0 seconds, one on each side of the opening at 4.0 and
  // of the opened state at 7.9. A change to either moment by more than a tenth of a second fails a
  // check.
  Advance(3.9);
  EXPECT_FALSE(big->Opened());
  EXPECT_FALSE(big->BackButtonEnabled());
  Advance(0.2);
  EXPECT_TRUE(big->BackButtonEnabled()) << "opening at 4.0 s";
  Advance(3.7);  // 7.8 s
  EXPECT_FALSE(big->Opened());
  Advance(0.2);  // 8.0 s
  EXPECT_TRUE(big->Opened());
  ASSERT_TRUE(TapCanvas("GiftButton"));
  EXPECT_EQ(clicks, 1);
  Back();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(view->IconGroupView().IsShowed());
}

TEST_F(CrosspromoViewsTest, PortraitScreensScaleTheGiftAndBannersSitAboveTheBottomInset) {
  // The screen size has to be set before Start, because the ad view is created there and its
  // scaling is read straight afterwards.
  engine::Settings::Get().screenWidth = 1080;
  engine::Settings::Get().screenHeight = 1920;
  Start();
  EXPECT_FLOAT_EQ(view->gameObject().GetComponent<canvas::CanvasScaler>()->referenceResolution.x, 1152);
  // The expected scale is the screen's width over its height: 1080 / 1920 = 0.5625.
  EXPECT_NEAR(view->_scaledObjects[0]._transform.get()->transform().localScale().x, 0.5625f, 1e-5);
  // The image banner over a video banner leaves both up; a hide hides the image only.
  view->BannerGroupView().Show(MediationNetwork::CrosspromoBackFill, "b.mp4");
  view->BannerGroupView().Show(MediationNetwork::CrosspromoBackFill, Sprite());
  view->BannerGroupView().Hide();
  EXPECT_TRUE(view->BannerGroupView()._bannerVideoView.get()->IsShowed());
  EXPECT_FALSE(view->BannerGroupView()._bannerImageView.get()->IsShowed());
  EXPECT_TRUE(core::InputBlockManager::IsInputEnabled()) << "banners never block";
}

// The icons, the big icon and the ads through the player's taps.
class CrosspromoIconsTest : public CrosspromoFixture {
 protected:
  // The text is placed inside the IconTypeSettings array, so it may hold one row or several
  // separated by commas. The entry lists this app in ShowInApps and promotes com.main.
  void IconData(const std::string& settings) {
    holder->SetCrosspromoIconData(plexa::PlexaJson::Read<plexa::IconData>(
        R"({"Default":{"LanguageCode":"en","BundleId":"com.main","Enabled":true,"ShowInApps":["com.example.app"],"IconTypeSettings":[)" +
        settings + "]}}"));
  }
  // Past 180 s of play, with a big icon row and its image cached.
  void BigIconReady() {
    Start();
    ModulesOn();
    SetPlayTime(200);
    Cache("com.main", {"Icon_Big.png"});
    // No cooldown and limits of 5 keep the counters out of the way, which leaves play time, media
    // and the availability switch to decide.
    IconData(R"({"IconType":"Big","CooldownTimer":0,"LimitShow":5,"ClickDisable":5})");
  }
  // The button is built by hand and not by the container, so its dependencies have to be injected
  // before it is used.
  plexa::SmallIconButton* SmallIcon() {
    engine::GameObject* go = content::MakeSmallIconButton(nullptr);
    world->projectContainer().InjectGameObject(*go);
    return go->GetComponent<plexa::SmallIconButton>();
  }
};

TEST_F(CrosspromoIconsTest, TheSmallIconShowsAfter180SecondsOfPlayAndItsTapOpensTheStore) {
  Start();
  ModulesOn();
  // The big image is cached as well, so when the big icon is refused at the end the reason is its
  // missing settings row and not a missing picture.
  Cache("com.main", {"Icon_Small.png", "Icon_Big.png"});
  IconData(R"({"IconType":"Small","CooldownTimer":0,"LimitShow":5,"ClickDisable":5})");
  plexa::SmallIconButton* icon = SmallIcon();
  SetPlayTime(170);
  icon->CheckForShow();
  EXPECT_FALSE(icon->gameObject().activeSelf()) << "not before 180 s of play";
  SetPlayTime(200);
  icon->CheckForShow();
  ASSERT_TRUE(icon->gameObject().activeSelf());
  // At 100 pixels to the unit, 512 pixels make 5.12 units, and 2 / 5.12 = 0.390625.
  EXPECT_NEAR(icon->_iconSprite.get()->transform().localScale().x, 0.390625f, 1e-6) << "512 pixels, 2 units";
  Advance(1);  // popped in
  ASSERT_TRUE(Tap(icon->gameObject()));
  EXPECT_EQ(engine::Application::openedUrls(), std::vector<std::string>{"market://details?id=com.main"});
  EXPECT_EQ(Trace("crosspromo"), (std::vector<std::string>{"show Small com.main", "click com.main"}));
  const std::string stored = engine::PlayerPrefs::GetString("CROSSPROMO_ICON_SMALL_en_COUNTERS", "");
  EXPECT_NE(stored.find(R"("ClickCounter":1,"ShowCounter":1)"), std::string::npos) << stored;
  // The debug switch lifts the play-time rule, but never the need for a settings row.
  SetPlayTime(0);
  // Play time is back at 0 here, so the small icon can be available only through this switch.
  engine::PlayerPrefs::SetInt("DEBUG_CROSSPROMO_ICON", 1);
  EXPECT_TRUE(controller->Icon().IsAvailable(plexa::CrosspromoIconType::Small));
  EXPECT_FALSE(controller->Icon().IsAvailable(plexa::CrosspromoIconType::Big));
}

TEST_F(CrosspromoIconsTest, TheBigIconOpensOnlyOnceAllowedAndPausesTheBannerWhileUp) {
  BigIconReady();
  auto& big = world->projectContainer().Resolve<plexa::BigIconController>();
  // Play time, settings and image are all in place, yet the icon is refused until
  // SetAvailable(true) is called.
  EXPECT_FALSE(big.TryToShow());
  big.SetAvailable(true);
  int hidden = 0;
  ASSERT_TRUE(big.TryToShow([&] { ++hidden; }));
  EXPECT_FALSE(big.TryToShow()) << "one full-screen view at a time";
  EXPECT_EQ(pause.pauses, 1);
  Advance(8.5);
  ASSERT_TRUE(TapCanvas("CloseButton"));
  // One pause and one resume: the refused second attempt must not have added a pause, or the
  // banner would stay stopped.
  EXPECT_EQ(pause.resumes, 1);
  EXPECT_EQ(hidden, 1);
}

TEST_F(CrosspromoIconsTest, TheMainMenuOffersTheBigIconAfterADeliveryOnceThreeFactoryRunsAreDone) {
  BigIconReady();
  // Both the run count and the finished cycle have to be on record before the menu is created,
  // because the menu makes its offer during the one step that follows.
  factory::FactoryGameConroller::CompleteGamesCounter().Value(3);
  factory::StaticData::Current().SmallCycleCompleted = true;
  auto* menu = engine::GameObject::Create("MainMenuController");
  menu->AddComponent<delivery::MainMenuController>();
  // The menu belongs to the scene, so it is injected from the scene's container and not from the
  // project's. No SetAvailable call is made in this test; the icon comes up through the menu's own
  // run.
  world->activeScene()->container()->InjectGameObject(*menu);
  Step();
  EXPECT_EQ(Trace("crosspromo"), std::vector<std::string>{"show Big com.main"});
  EXPECT_EQ(pause.pauses, 1);
  ASSERT_NE(Find("BigIconView"), nullptr);
}

TEST_F(CrosspromoIconsTest, WithTheMathGateAWrongAnswerOpensNothingAndTheSumOpensTheStore) {
  Start(Gate::Math);
  ModulesOn();
  SetPlayTime(200);
  Cache("com.main", {"Icon_Small.png"});
  IconData(R"({"IconType":"Small","CooldownTimer":0,"LimitShow":5,"ClickDisable":5})");
  plexa::SmallIconButton* icon = SmallIcon();
  icon->CheckForShow();
  Advance(1);  // popped in
  // With the gate installed the tap brings up the question first, and the store address is opened
  // only after a right answer.
  ASSERT_TRUE(Tap(icon->gameObject()));
  EXPECT_EQ(Trace("gate"), std::vector<std::string>{"show Plexa"});
  EXPECT_FALSE(core::InputBlockManager::IsInputEnabled()) << "the gate view blocks the game";
  auto& gate = world->projectContainer().Resolve<services::MathParentalControl>();
  const int answer = gate.CurrentQuestion()->Answer();
  // One more, modulo ten, is a digit that differs from the answer: 4 gives 5, and 9 gives 0. That
  // makes the tap a wrong answer whatever the question is.
  ASSERT_TRUE(TapCanvas("Answer" + std::to_string((answer + 1) % 10)));
  EXPECT_TRUE(engine::Application::openedUrls().empty());
  // The question is read again because the one on screen may have changed after the wrong answer.
  ASSERT_TRUE(TapCanvas("Answer" + std::to_string(gate.CurrentQuestion()->Answer())));
  EXPECT_EQ(Trace("gate"), (std::vector<std::string>{"show Plexa", "fail", "pass"}));
  EXPECT_EQ(engine::Application::openedUrls(), std::vector<std::string>{"market://details?id=com.main"});
  EXPECT_TRUE(core::InputBlockManager::IsInputEnabled());
}

TEST_F(CrosspromoIconsTest, BackFillRotatesMainAndOthersAndShowsTheBuiltInCopyWhenNothingIsCached) {
  Start();
  ModulesOn();
  holder->SetCrosspromoBackFillData(plexa::PlexaJson::Read<plexa::BackFillData>(
      R"({"Default":{"LanguageCode":"en","MainApp":"com.main","OtherApps":["com.a","com.b","com.c"]}})"));
  std::vector<std::string> log;
  engine::Connections c;
  c += view->OnShow().Subscribe([&](AdType t, MediationNetwork n) { log.push_back(plexa::EnumText(t) + " " + plexa::EnumText(n)); });
  auto& banner = controller->BackFill().Banner();
  EXPECT_TRUE(banner.IsLoaded()) << "the module alone: the built-in copy stands in";
  EXPECT_FALSE(controller->BackFill().Rewarded().IsLoaded());
  std::vector<int> mains;
  for (int i = 0; i < 4; ++i) {
    banner.Show();
    // The default of -9 would show up in the list if a show had not written the counter.
    mains.push_back(engine::PlayerPrefs::GetInt("CROSSPROMO_MAIN_BANNER", -9));
  }
  // Up to 100 candidates each show, none ready: the counters have moved past the fresh values.
  EXPECT_EQ(mains.front(), 99);
  EXPECT_EQ(log.front(), "Banner CrosspromoBackFill");
  // This address belongs to none of the configured apps, which shows that the built-in copy was on
  // display.
  EXPECT_EQ(controller->Banner().GetCurrentAppInfoTransitionUrl(), "market://details?id=com.example.zindles.bakery");
  // A featured view event is none of the back-fill ads' business.
  int clicks = 0;
  engine::Connection k = banner.OnClick().Subscribe([&] { ++clicks; });
  view->PushClickEvent(AdType::Banner, MediationNetwork::CrosspromoFeatured);
  EXPECT_EQ(clicks, 0);
  view->PushClickEvent(AdType::Banner, MediationNetwork::CrosspromoBackFill);
  EXPECT_EQ(clicks, 1);
}

TEST_F(CrosspromoIconsTest, TheWaterfallAlternatesMainAndTheOthersAheadOfThisApp) {
  Start();
  // Only the apps listed before this app take part. In the second row com.c stands after
  // com.example.app and is never offered, so com.a follows com.b; in the third nothing stands
  // before it and com.main is offered each time. The eight calls of the first row also cover the
  // wrap from com.c back to com.a.
  struct Case {
    const char* others;
    std::vector<std::string> expected;
  } cases[] = {
      {R"(["com.a","com.b","com.c"])", {"com.main", "com.a", "com.main", "com.b", "com.main", "com.c", "com.main", "com.a"}},
      {R"(["com.a","com.b","com.example.app","com.c"])", {"com.main", "com.a", "com.main", "com.b", "com.main", "com.a"}},
      {R"(["com.example.app","com.a"])", {"com.main", "com.main"}},
      {R"([])", {"com.main", "com.main"}},
  };
  for (const Case& k : cases) {
    // The rotation's position is kept in the preferences, so without this a case would start where
    // the last one stopped.
    engine::PlayerPrefs::DeleteAll();
    auto entry = plexa::PlexaJson::Read<plexa::BackFillLocalizationData>(
        std::string(R"({"LanguageCode":"en","MainApp":"com.main","OtherApps":)") + k.others + "}");
    plexa::BackFillWaterafall waterfall(kBundleId, *entry, AdType::Banner);
    std::vector<std::string> got;
    for (size_t i = 0; i < k.expected.size(); ++i) got.push_back(waterfall.GetNextApp());
    EXPECT_EQ(got, k.expected) << k.others;
  }
}

}  // namespace
