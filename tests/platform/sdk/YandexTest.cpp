#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "SdkFixture.h"
#include "engine/World.h"
#include "sdk/FullScreenAdScreen.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/yandex/Banner.h"
#include "sdk/yandex/Interstitial.h"
#include "sdk/yandex/MobileAds.h"
#include "sdk/yandex/RewardedAd.h"

namespace {

using namespace sdk::yandex;
using sdk::AdNetworkMode;
using sdk::UnitAnswer;

class YandexTest : public SdkTest {
 protected:
  sdk::AdNetworkKit& kit = MobileAds::Kit();
};

// Full-screen ads on the network's thread: shown at once on its ad screen, rewarded once
// played, dismissed by the close button, also after their reward; a show before a load fails.
TEST_F(YandexTest, FullScreenAdsReportFromTheNetworksThread) {
  engine::World world;
  auto s = kit.Settings();
  s.adSeconds = 1;
  s.units["i"] = UnitAnswer::Fill;
  s.units["r"] = UnitAnswer::Fill;
  kit.SetSettings(s);
  std::mutex m;
  std::vector<std::string> heard;
  const auto main = std::this_thread::get_id();
  auto hear = [&](std::string what) {
    std::lock_guard lock(m);
    // A callback on the test's thread would get the suffix and no longer match the expected lines,
    // so the final comparison checks the thread as well.
    heard.push_back(what + (std::this_thread::get_id() == main ? " (main)" : ""));
  };
  auto inter = Interstitial::Create("i");
  auto rewarded = RewardedAd::Create("r");
  engine::Connections cs;
  cs += inter->OnInterstitialFailedToShow.Subscribe([&](const AdFailureEventArgs& e) { hear("inter failed show " + e.Message); });
  cs += inter->OnInterstitialLoaded.Subscribe([&] { hear("inter loaded"); });
  cs += inter->OnInterstitialShown.Subscribe([&] { hear("inter shown"); });
  cs += inter->OnInterstitialDismissed.Subscribe([&] { hear("inter dismissed"); });
  cs += rewarded->OnRewardedAdShown.Subscribe([&] { hear("rewarded shown"); });
  cs += rewarded->OnRewarded.Subscribe([&](const Reward& r) { hear("rewarded " + r.type); });
  cs += rewarded->OnRewardedAdDismissed.Subscribe([&] { hear("rewarded dismissed"); });
  // With a world, the network's thread answers within the frame that follows.
  auto settle = [&] {
    // The step has to come first: it gives the frame in which the answers are sent, and the wait
    // then makes sure they have been heard.
    world.Step();
    kit.WaitIdle();
  };
  inter->Show();
  settle();
  inter->LoadAd(AdRequest::Builder().Build());
  rewarded->LoadAd(AdRequest::Builder().Build());
  settle();
  ASSERT_TRUE(inter->IsLoaded());
  inter->Show();
  // Checked before settle: the ad stops being ready in the Show call itself, not when the network
  // reports it as shown.
  EXPECT_FALSE(inter->IsLoaded());
  settle();
  world.Advance(1.1);
  sdk::FullScreenAdScreen::Current()->Close();
  settle();
  rewarded->Show();
  // The ad lasts 1 second, so 1.1 brings the reward. Settling before the close puts the reward in
  // the list ahead of the dismissal.
  world.Advance(1.1);
  settle();
  sdk::FullScreenAdScreen::Current()->Close();
  settle();
  EXPECT_EQ(heard, (std::vector<std::string>{"inter failed show Ad is not loaded", "inter loaded", "inter shown",
                                             "inter dismissed", "rewarded shown", "rewarded reward", "rewarded dismissed"}));
}

TEST_F(YandexTest, ABannerShowsItselfOnLoadAndADestroyedOneHearsNothing) {
  // Held mode keeps each answer until ReleaseHeld, so the first banner can be destroyed while its
  // load is still open.
  kit.SetMode(AdNetworkMode::Held);
  kit.SetUnitAnswer("b", UnitAnswer::Fill);
  int loaded = 0;
  auto gone = Banner::Create("b", AdSize::BANNER_320x50, AdPosition::TopCenter);
  auto c = gone->OnAdLoaded.Subscribe([&] { ++loaded; });
  gone->LoadAd(AdRequest::Builder().Build());
  gone->Destroy();
  auto banner = Banner::Create("b", AdSize::BANNER_320x50, AdPosition::TopCenter);
  auto c2 = banner->OnAdLoaded.Subscribe([&] { ++loaded; });
  banner->LoadAd(AdRequest::Builder().Build());
  // Both answers are released, the destroyed banner's among them, yet its handler stays silent and
  // loaded reaches just 1.
  EXPECT_EQ(kit.ReleaseHeld(), 2u);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(banner->visible());
  EXPECT_EQ(banner->size().Width, 320);
  EXPECT_EQ(banner->size().Height, 50);
}

TEST_F(YandexTest, ItsSectionOfTheSettingsFileIsItsOwn) {
  auto dir = std::filesystem::temp_directory_path() / ("yandex-settings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto file = dir / "AdNetworks.json";
  std::ofstream(file) << R"({"Yandex": {"fillRate": 0, "error": "Nothing"}})";
  EXPECT_TRUE(sdk::LoadAdNetworkSettings(file));
  EXPECT_DOUBLE_EQ(kit.Settings().fillRate, 0);
  EXPECT_EQ(kit.Settings().error, "Nothing");
  // The file has no AdMob section, so that network must still have the default fill rate and not
  // the 0 given to Yandex.
  EXPECT_DOUBLE_EQ(sdk::admob::MobileAds::Kit().Settings().fillRate, sdk::AdNetworkSettings{}.fillRate);
  MobileAds::SetUserConsent(true);
  EXPECT_TRUE(MobileAds::UserConsent());
  std::filesystem::remove_all(dir);
}

}  // namespace
