/*
 * Plays the app with the autoplayer from a cache of cross-promotion files and judges the run by
 * its log, the opened URLs and the saved counters. The order matters: SeedCache() writes the files
 * and resets the preferences, a test then overrides what it needs, and only after that is the
 * project container built and the Logo scene loaded. Each loop gives the autoplayer its turn and
 * steps the world one frame for a fixed simulated time, and the log is read once the loop is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdvertismentController.h"
#include "app/Autoplay.h"
#include "app/GlobalInstaller.h"
#include "content/Scenes.h"
#include "core/AppTimeCounterService.h"
#include "core/FileManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "media/VideoPlayer.h"
#include "services/ParentalControlSettings.h"
#include "support/TestImages.h"
#include "support/WorldFixture.h"

namespace {

// The cache of an earlier run: this app and the promoted one in one category, the icon on
// for this app, the promoted app's information and small icon. No server is known.
void SeedCache() {
  // The calling tests save some of these files again under the same paths, so what they write
  // after this function replaces the seed.
  core::FileManager::Save("PLEXA/PlatformData.dat",
                          R"({"CategoriesData":[{"CategoryId":"kids","AppsList":[{"BundleId":"com.example.app"},{"BundleId":"com.promo"}]}]})");
  core::FileManager::Save("PLEXA/AppInfo.dat",
                          R"({"CommonInfo":{"BundleId":"com.example.app"},"MediationModulesStatuses":{"CrosspromoIcon":true}})");
  core::FileManager::Save("PLEXA/Crosspromo/CrosspromoIcon.dat",
                          R"({"Default":{"LanguageCode":"en","BundleId":"com.promo","Enabled":true,"ShowInApps":["com.example.app"],
                              "IconTypeSettings":[{"IconType":"Small","CooldownTimer":0,"LimitShow":10,"ClickDisable":10}]}})");
  core::FileManager::Save("PLEXA/Crosspromo/com.promo/AppInfo.dat",
                          R"({"CommonInfo":{"BundleId":"com.promo","StoreUrl":"market://details?id=com.promo"},
                              "AppLocalizationData":{"Default":{"LanguageCode":"en","BannerType":"Image"}}})");
  core::FileManager::SaveBytes("PLEXA/Crosspromo/com.promo/Icon_Small.png", testing_support::Png(256, 256));
  // Past the first 180 s of play, and past the first-run windows; no counts yet.
  engine::PlayerPrefs::DeleteAll();
  // The preferences were wiped just above, so a caller must set its own after SeedCache(), not
  // before.
  engine::PlayerPrefs::SetFloat(core::AppTimeCounterService::kTotalSessionTimerKey, 200);
  // These two values are what answering the age and terms windows leaves behind, so the run goes
  // straight on to the city.
  engine::PlayerPrefs::SetInt("USER_AGE", 7);
  engine::PlayerPrefs::SetInt("TERMSOFUSE_ANSWERED", 0);
}

class CrosspromoAutoplayTest : public testing_support::WorldFixture {
 protected:
  // The forced-on flag is static and outlives the world. Left on, it would put a parental gate
  // into the next test.
  void TearDown() override {
    *services::ParentalControlSettings::IsParentalControlForcedOn = false;
    WorldFixture::TearDown();
  }
  std::vector<std::string> Lines(const char* category) {
    std::vector<std::string> out;
    for (const auto& l : engine::Log::Lines(category)) out.push_back(l.text);
    return out;
  }
};

TEST_F(CrosspromoAutoplayTest, TheFirstDeliveryShowsTheIconAndThePlayersTapGoesThroughTheGate) {
  // `pass` is how the autoplayer answers a gate, so it makes no difference in the first row, where
  // none is shown. A failed gate must keep the store closed, and a passed one must open it.
  struct Case {
    app::ParentalGate gate;
    bool pass;
    std::vector<std::string> gateLines;
    bool opened;
  } cases[] = {
      {app::ParentalGate::None, false, {}, true},
      {app::ParentalGate::Math, false, {"show Plexa", "fail"}, false},
      {app::ParentalGate::Numeric, true, {"show Popup", "pass"}, true},
  };
  for (const Case& k : cases) {
    Restart();
    // Every case reads the log from its start, so the lines of the case before have to go.
    engine::Log::Clear();
    SeedCache();
    *services::ParentalControlSettings::IsParentalControlForcedOn = k.gate != app::ParentalGate::None;
    content::RegisterContent(*world);
    world->BuildProjectContainer([&](di::Container& c) { app::InstallProject(c, k.gate); });
    world->LoadScene("Logo");
    app::Autoplay autoplay(0.5, k.pass);
    for (double t = 0; t < 40; t += world->frameSeconds()) {
      autoplay.Update(*world);
      world->Step();
    }
    const auto crosspromo = Lines("crosspromo");
    // Guards the two indexed reads below. Later lines are not compared, as more icons may show
    // within the 40 seconds.
    ASSERT_GE(crosspromo.size(), 2u);
    EXPECT_EQ(crosspromo[0], "show Small com.promo");
    EXPECT_EQ(crosspromo[1], "click com.promo");
    EXPECT_EQ(Lines("gate"), k.gateLines);
    const auto& urls = engine::Application::openedUrls();
    // Both sides are booleans, so the same line demands the URL when the gate lets the tap through
    // and its absence when it does not.
    EXPECT_EQ(!urls.empty() && urls.front() == "market://details?id=com.promo", k.opened);
    const std::string counters = engine::PlayerPrefs::GetString("CROSSPROMO_ICON_SMALL_en_COUNTERS", "");
    // Holds in all three cases, so a click is counted even when the gate stops it. The match is on
    // raw text and depends on the order of the fields.
    EXPECT_NE(counters.find(R"("BundleId":"com.promo","ClickCounter":1,"ShowCounter":1)"), std::string::npos) << counters;
  }
}

// Every slot of the icons: the menu's small one once three factory runs are done, the win
// popups' at the end of a delivery and with the content it unlocked.
TEST_F(CrosspromoAutoplayTest, TheMenuAndBothWinPopupsShowTheirIcons) {
  SeedCache();
  // Replaces the seeded settings, which know only the small icon, with ones that also enable the
  // win popups' icon.
  core::FileManager::Save("PLEXA/Crosspromo/CrosspromoIcon.dat",
                          R"({"Default":{"LanguageCode":"en","BundleId":"com.promo","Enabled":true,"ShowInApps":["com.example.app"],
                              "IconTypeSettings":[{"IconType":"Small","CooldownTimer":0,"LimitShow":10,"ClickDisable":10},
                                                  {"IconType":"WinPopup","CooldownTimer":0,"LimitShow":10,"ClickDisable":10}]}})");
  core::FileManager::SaveBytes("PLEXA/Crosspromo/com.promo/Icon_Big.png", testing_support::Png(256, 256));
  // The preferences are wiped in SeedCache(), so the count of three runs has to be set after it.
  engine::PlayerPrefs::SetInt("COMPLETE_GAMES_COUNTER", 3);
  content::RegisterContent(*world);
  world->BuildProjectContainer([&](di::Container& c) { app::InstallProject(c, app::ParentalGate::None); });
  world->LoadScene("Logo");
  app::Autoplay autoplay(0.5, false);
  for (double t = 0; t < 60; t += world->frameSeconds()) {
    autoplay.Update(*world);
    world->Step();
  }
  // The scenes, the two win popups and the icons' shows, up to the factory.
  std::vector<std::string> seen;
  // Category and text are joined so that lines of different categories can be filtered into one
  // list that keeps their order.
  for (const auto& l : engine::Log::Lines()) {
    const std::string line = l.category + " " + l.text;
    if (line.starts_with("scene loaded") || line.starts_with("crosspromo show") || line == "popup show PopupEndRunner" ||
        line == "popup show PopupUnlockContent")
      seen.push_back(line);
    // Stops after the Factory line has been added, so it closes the list and whatever the factory
    // logs is left out.
    if (line == "scene loaded Factory") break;
  }
  // In both win popups the icon's show is logged before the popup's own, and the small icon shows
  // twice, once in the runner and once in the menu.
  EXPECT_EQ(seen, (std::vector<std::string>{"scene loaded Logo", "scene loaded City", "scene loaded Runner",
                                            "crosspromo show Small com.promo", "crosspromo show WinPopup com.promo",
                                            "popup show PopupEndRunner", "scene loaded MainMenu", "crosspromo show Small com.promo",
                                            "crosspromo show WinPopup com.promo", "popup show PopupUnlockContent",
                                            "scene loaded Factory"}));
}

// The mediation's rewarded ad is the back-fill video of a cached app: the player waits out its
// countdown, closes it, then closes the big icon after it, touching neither ad.
TEST_F(CrosspromoAutoplayTest, AMediationsCrosspromoRewardedVideoIsClosedAfterItsCountdownAndThenItsBigIcon) {
  SeedCache();
  // Replaces the seeded statuses: the back-fill is on and the icon is no longer listed.
  core::FileManager::Save("PLEXA/AppInfo.dat",
                          R"({"CommonInfo":{"BundleId":"com.example.app"},"MediationModulesStatuses":{"CrosspromoBackFill":true}})");
  core::FileManager::Save("PLEXA/Crosspromo/CrosspromoBackFill.dat",
                          R"({"Default":{"LanguageCode":"en","MainApp":"com.promo","OtherApps":[]}})");
  core::FileManager::SaveBytes("PLEXA/Crosspromo/com.promo/Icon_Big.png", testing_support::Png(512, 512));
  core::FileManager::SaveBytes("PLEXA/Crosspromo/com.promo/en/Rewarded.mp4", testing_support::Mp4("rewarded video"));
  engine::VideoLibrary::SetDefaultLength(60);  // longer than the countdown
  content::RegisterContent(*world);
  world->BuildProjectContainer([&](di::Container& c) { app::InstallProject(c, app::ParentalGate::None); });
  world->LoadScene("Logo");
  auto& ads = world->projectContainer().Resolve<ads::AdvertismentController>();
  app::Autoplay autoplay(0.5, true);
  bool asked = false;
  for (double t = 0; t < 60; t += world->frameSeconds()) {
    // Asks on every frame until an ad is ready, then exactly once, as a second request would add
    // lines to the log. If none ever becomes ready, the check on `asked` after the loop fails.
    if (!asked && t > 5 && ads.IsAvailable(ads::AdType::Rewarded)) {
      ads.Show(ads::AdType::Rewarded, "tablet");
      asked = true;
    }
    autoplay.Update(*world);
    world->Step();
  }
  ASSERT_TRUE(asked);
  std::vector<std::string> seen;
  double shownAt = -1, firstClose = -1;
  for (const auto& l : engine::Log::Lines()) {
    // Keeps this network's rewarded lines except those that begin with "load" or "failed", plus
    // every tap of the autoplayer, since a stray tap on an ad has to show up in the list.
    if ((l.category == "ad" && l.text.find("Rewarded CrosspromoBackFill") != std::string::npos &&
         l.text.rfind("load", 0) != 0 && l.text.rfind("failed", 0) != 0) ||
        (l.category == "autoplay" && l.text.rfind("tap", 0) == 0))
      seen.push_back(l.category + " " + l.text);
    if (l.category == "ad" && l.text == "show Rewarded CrosspromoBackFill -") shownAt = l.time;
    // Only the first tap is timed. The second one closes the big icon and says nothing about the
    // countdown.
    if (l.category == "autoplay" && l.text == "tap CloseButton" && firstClose < 0) firstClose = l.time;
  }
  // A line that is not found gives the size of the list, which the two assertions below catch
  // before the iterators are built from these positions.
  auto at = [&](const std::string& line) { return std::find(seen.begin(), seen.end(), line) - seen.begin(); };
  const auto show = at("ad show Rewarded CrosspromoBackFill -");
  const auto closed = at("ad closed Rewarded CrosspromoBackFill -");
  ASSERT_LT(show, static_cast<long>(seen.size())) << testing::PrintToString(seen);
  ASSERT_LT(closed, static_cast<long>(seen.size())) << testing::PrintToString(seen);
  // Two closes in between (the video, then the big icon), and the reward just before the close.
  std::vector<std::string> between(seen.begin() + show + 1, seen.begin() + closed + 1);
  // The slice runs from just after the show up to and including the close. Being compared whole,
  // it also proves that nothing else was tapped.
  EXPECT_EQ(between, (std::vector<std::string>{"autoplay tap CloseButton", "autoplay tap CloseButton",
                                               "ad reward Rewarded CrosspromoBackFill - tablet",
                                               "ad closed Rewarded CrosspromoBackFill -"}));
  // If no close was tapped, `firstClose` is still -1 and the difference is negative, which fails
  // here too.
  EXPECT_GE(firstClose - shownAt, 29.9) << "not before the countdown";
  // A tap on the video or on the big icon could have led to the store, so an empty list confirms
  // that only the close buttons were used.
  EXPECT_TRUE(engine::Application::openedUrls().empty());
}

}  // namespace
