/*
 * Checks three things that hang off one fake ad provider: the banner rotation, its pausing by
 * full-screen crosspromo ads, and the muting of game sound. Each test builds the project container
 * around the doubles, then acts on the banner controller or raises the provider's events by hand.
 * Results are read back from the provider's recorded shows and hides, the listener volume and the
 * debug lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsTestDoubles.h"
#include "ads/AdvertismentBannerController.h"
#include "ads/AdvertismentController.h"
#include "ads/AdvertismentInstaller.h"
#include "ads/AdvertismentSoundSwitcher.h"
#include "ads/WithOutConsent.h"
#include "audio/AudioMixer.h"
#include "engine/World.h"
#include "support/WorldFixture.h"

namespace {

using ads::AdType;
using testing_support::FakeAdBehavior;

class BannerAndSoundTest : public testing_support::WorldFixture {
 protected:
  // The container gets pointers to the fixture's own doubles, so availability set on them before
  // or after this call reaches the code under test. `banner` is null until this has run.
  void Build() {
    world->BuildProjectContainer([&](di::Container& c) {
      c.Bind<core::IDebugService>().FromInstance(&debug);
      c.Bind<core::IContentService>().FromInstance(&content);
      c.Bind<ads::IAdBehavior>().FromInstance(&provider);
      ads::AdvertismentInstaller<ads::AdvertismentController, ads::WithOutConsent>::Install(c);
    });
    banner = &world->projectContainer().Resolve<ads::AdvertismentBannerController>();
  }
  // Adds one for each recorded show of type Banner, whatever its tag, over the whole life of the
  // fixture; the counts in a test are therefore running totals.
  size_t BannerShows() {
    size_t n = 0;
    for (auto& [type, tag] : provider.Shows()) n += type == AdType::Banner;
    return n;
  }

  testing_support::RecordingDebugService debug;
  testing_support::FakeContentService content;
  FakeAdBehavior provider;
  ads::AdvertismentBannerController* banner = nullptr;
};

TEST_F(BannerAndSoundTest, RotationActsAtOnceThenEvery33SecondsAndStandsStillUnderAnyLock) {
  provider.SetAvailable({AdType::Banner});
  Build();
  banner->SetRotationState(true);  // before Show: nothing
  EXPECT_FALSE(banner->RotationEnabled());
  EXPECT_FALSE(debug.Has("DEBUG_ADS: Banner rotation statred"));
  banner->Show();
  Step();
  EXPECT_EQ(BannerShows(), 1u);
  // The two advances straddle the period: 32.9 s is still short of 33, and 0.2 more makes 33.1, so
  // exactly one more show is due.
  Advance(32.9);
  EXPECT_EQ(BannerShows(), 1u);
  Advance(0.2);
  EXPECT_EQ(BannerShows(), 2u);

  // Two locks: the timer stands still until both are gone.
  int a = 0, b = 0;
  banner->BannerPause()->Pause(&a);
  banner->BannerPause()->Pause(&b);
  // The first key pauses twice but is resumed once below, and the timer still runs again once both
  // keys are gone: locks are kept per key, not counted.
  banner->BannerPause()->Pause(&a);
  const float timer = banner->Timer();
  Advance(100);
  EXPECT_EQ(BannerShows(), 2u);
  EXPECT_EQ(banner->Timer(), timer);
  banner->BannerPause()->Resume(&a);
  Advance(40);
  EXPECT_EQ(BannerShows(), 2u);
  banner->BannerPause()->Resume(&b);
  // The timer counts up and kept its value through the pause, so only the rest is waited out. With
  // 0.1 s on it, 33.0 s more would bring it to 33.1.
  Advance(33.1 - timer);
  EXPECT_EQ(BannerShows(), 3u);

  // None loaded: the banner is hidden.
  provider.SetAvailable({});
  Advance(33.1);
  EXPECT_EQ(provider.hides.size(), 1u);

  // All content open stops it for good.
  content.UnlockAll();
  EXPECT_TRUE(debug.Has("DEBUG_ADS: Banner hide"));
  EXPECT_TRUE(debug.Has("DEBUG_ADS: Banner rotation stoped"));
  provider.SetAvailable({AdType::Banner});
  banner->Show();
  Advance(100);
  EXPECT_EQ(BannerShows(), 3u);
}

TEST_F(BannerAndSoundTest, ACrosspromoFullScreenAdPausesTheBannerAnOtherOneDoesNot) {
  Build();
  provider.showed.Raise("CrosspromoFeatured<>", AdType::Interstitial, "");
  EXPECT_TRUE(banner->BannerPause()->Paused());
  provider.closed.Raise("CrosspromoFeatured<>", AdType::Interstitial);
  EXPECT_FALSE(banner->BannerPause()->Paused());
  provider.showed.Raise("AdMob<inter-1>", AdType::Interstitial, "");
  EXPECT_FALSE(banner->BannerPause()->Paused());
  // A crosspromo id is not enough by itself: the type is Banner here, so no pause is taken.
  provider.showed.Raise("CrosspromoBackFill<>", AdType::Banner, "");
  EXPECT_FALSE(banner->BannerPause()->Paused());
}

TEST_F(BannerAndSoundTest, FullScreenShowsMuteExactlyAndTheirCloseOrTheResumeUnmutes) {
  Build();
  auto listener = [] { return engine::AudioListener::volume(); };
  // 0.4 is neither the muted 0 nor the restored 1, so a volume left alone can be told from both.
  // The unmute goes to 1, not back to this value.
  engine::AudioListener::SetVolume(0.4f);
  provider.showed.Raise("AdMob<banner-1>", AdType::Banner, "");
  Step(2);
  EXPECT_FLOAT_EQ(listener(), 0.4f);  // banners leave it alone
  provider.showed.Raise("AdMob<inter-1>", AdType::Interstitial, "");
  Step(2);
  EXPECT_EQ(listener(), 0.0f);
  provider.closed.Raise("AdMob<inter-1>", AdType::Interstitial);
  Step(2);
  EXPECT_EQ(listener(), 1.0f);

  // A close that never comes: the app's resume brings the sound back.
  provider.showed.Raise("AdMob<reward-1>", AdType::Rewarded, "t");
  Step(2);
  EXPECT_EQ(listener(), 0.0f);
  world->SetPaused(true);
  world->SetPaused(false);
  // Read without a Step, unlike after a close: the resume restores the volume within the call.
  EXPECT_EQ(listener(), 1.0f);
  // A failed full-screen show too.
  provider.showed.Raise("AdMob<reward-1>", AdType::Rewarded, "t");
  Step(2);
  provider.failedShowed.Raise("AdMob<reward-1>", AdType::Rewarded);
  Step(2);
  EXPECT_EQ(listener(), 1.0f);
  EXPECT_TRUE(debug.Has("DEBUG_ADS: AdvertismentSoundSwitcher SetGameSound = False"));
  EXPECT_TRUE(debug.Has("DEBUG_ADS: AdvertismentSoundSwitcher SetGameSound = True"));
}

}  // namespace
