/*
 * Exercises how DeviceInfo classifies a screen and how it announces turns and safe area changes.
 * Tests write screen values into the shared engine settings and then create the service, whose
 * static accessors report what it worked out. Classification tests construct it directly, while
 * event tests bind it in a container so that each Step lets it compare the settings with what it
 * last saw. Announcements land in one ordered list of strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DeviceInfo.h"
#include "core/ScreenPresets.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "support/WorldFixture.h"

namespace {

using core::DeviceAspectRatio;
using core::DeviceInfo;
using core::DeviceType;
using O = engine::ScreenOrientation;

class DeviceInfoTest : public testing_support::WorldFixture {
 protected:
  // The settings outlive a world, so they are reset before it is set up and again after it is torn
  // down.
  void SetUp() override {
    engine::Settings::Reset();
    WorldFixture::SetUp();
  }
  void TearDown() override {
    WorldFixture::TearDown();
    engine::Settings::Reset();
  }

  // This changes the settings alone. Type and shape are fixed when a DeviceInfo is made, so a test
  // must call this before constructing one.
  static void Screen(int w, int h, float dpi) {
    auto& s = engine::Settings::Get();
    s.screenWidth = w;
    s.screenHeight = h;
    s.dpi = dpi;
  }

  // The service as the composition root binds it: ticked every frame.
  DeviceInfo& Bind() {
    world->BuildProjectContainer([](di::Container& c) { c.BindInterfacesAndSelfTo<DeviceInfo>().AsSingle(); });
    DeviceInfo& info = world->projectContainer().Resolve<DeviceInfo>();
    // Both events append to the same vector, which lets tests check that a turn is announced
    // before the safe areas. Subscribing before the first Step is what makes the initial
    // announcements audible.
    subs += info.OnScreenOrientationChange().Subscribe(
        [this](O o) { events.push_back(o == O::LandscapeLeft ? "turn left" : o == O::LandscapeRight ? "turn right" : "turn other"); });
    subs += info.OnSafeAreaChange().Subscribe([this] { events.push_back("safe area"); });
    return info;
  }

  std::vector<std::string> events;
  engine::Connections subs;
};

TEST_F(DeviceInfoTest, ScreenShapeFallsInTheNearestBucketWhicheverWayUp) {
  struct Case {
    int w, h;
    DeviceAspectRatio bucket;
  };
  // The ratio is the long side over the short one, and the closest target wins. Between 4:3
  // (1.333) and 3:2 (1.5) the midpoint is about 1.417, so 1.41 goes down and 1.42 goes up.
  // Likewise 1.889 separates 16:9 from 2:1, and 2.085 separates 2:1 from 2.17.
  const Case cases[] = {
      {1920, 1080, DeviceAspectRatio::ratio_16x9},  {1080, 1920, DeviceAspectRatio::ratio_16x9},
      {2048, 1536, DeviceAspectRatio::ratio_4x3},   {2560, 1600, DeviceAspectRatio::ratio_16x10},
      {2340, 1080, DeviceAspectRatio::ratio_217x100}, {2880, 1440, DeviceAspectRatio::ratio_2x1},
      {2400, 1600, DeviceAspectRatio::ratio_3x2},
      // Either side of the boundaries halfway between targets.
      {1410, 1000, DeviceAspectRatio::ratio_4x3},   {1420, 1000, DeviceAspectRatio::ratio_3x2},
      {1880, 1000, DeviceAspectRatio::ratio_16x9},  {1900, 1000, DeviceAspectRatio::ratio_2x1},
      {2080, 1000, DeviceAspectRatio::ratio_2x1},   {2090, 1000, DeviceAspectRatio::ratio_217x100},
      // Beyond the ends: never `none`.
      {1000, 1000, DeviceAspectRatio::ratio_4x3},   {3200, 1000, DeviceAspectRatio::ratio_217x100},
  };
  for (const Case& c : cases) {
    Screen(c.w, c.h, 420);
    // The object is made for its constructor, which fills the values that the static accessors
    // return.
    DeviceInfo info;
    EXPECT_EQ(DeviceInfo::DeviceAspectRatio(), c.bucket) << c.w << " x " << c.h;
  }
  Screen(1080, 1920, 420);
  DeviceInfo info;
  // A portrait 1080 x 1920 screen still yields 1920 / 1080, not 0.5625.
  EXPECT_FLOAT_EQ(DeviceInfo::DeviceAspectRatioRaw(), 1.7777778f);
  EXPECT_FLOAT_EQ(DeviceInfo::GetDeviceAspectRatioFloat(DeviceAspectRatio::ratio_217x100), 2.17f);
}

TEST_F(DeviceInfoTest, DiagonalAboveSixPointNineInchesIsATablet) {
  struct Case {
    int w, h;
    float dpi;
    DeviceType type;
  };
  // The diagonal is the pixel diagonal divided by dpi. For 414 x 552 it is exactly 690 pixels, so
  // 6.9 inches at 100 dpi, and the limit itself still counts as a phone. One more pixel each way
  // gives about 6.91 and a tablet.
  const Case cases[] = {
      {1080, 1920, 440, DeviceType::phone},   // about 5 inches
      {2048, 1536, 264, DeviceType::tablet},  // about 9.7 inches
      {414, 552, 100, DeviceType::phone},     // exactly 6.9 inches
      {415, 553, 100, DeviceType::tablet},
      {1080, 1920, 0, DeviceType::tablet},    // no density reported: an infinite diagonal
  };
  for (const Case& c : cases) {
    Screen(c.w, c.h, c.dpi);
    DeviceInfo info;
    EXPECT_EQ(DeviceInfo::DeviceType(), c.type) << c.w << " x " << c.h << " at " << c.dpi;
    EXPECT_FALSE(DeviceInfo::IsIphoneX());
  }
}

TEST_F(DeviceInfoTest, EachScreenPresetIsClassified) {
  struct Case {
    std::string_view preset;
    DeviceType type;
    DeviceAspectRatio bucket;
  };
  const Case cases[] = {
      {core::ScreenPresets::Phone16x9, DeviceType::phone, DeviceAspectRatio::ratio_16x9},
      {core::ScreenPresets::Tablet4x3, DeviceType::tablet, DeviceAspectRatio::ratio_4x3},
      {core::ScreenPresets::PhoneNotch2x1, DeviceType::phone, DeviceAspectRatio::ratio_2x1},
  };
  // A preset added without a row in this table fails here instead of going unchecked.
  ASSERT_EQ(core::ScreenPresets::All().size(), std::size(cases));
  for (const Case& c : cases) {
    ASSERT_TRUE(core::ScreenPresets::Apply(c.preset));
    DeviceInfo info;
    EXPECT_EQ(DeviceInfo::DeviceType(), c.type) << c.preset;
    EXPECT_EQ(DeviceInfo::DeviceAspectRatio(), c.bucket) << c.preset;
  }
  // An unknown preset name must report false and leave the current screen as it was.
  const int width = engine::Settings::Get().screenWidth;
  EXPECT_FALSE(core::ScreenPresets::Apply("no-such-screen"));
  EXPECT_EQ(engine::Settings::Get().screenWidth, width);
}

TEST_F(DeviceInfoTest, FirstFrameAnnouncesBothSafeAreasThenOnlyChanges) {
  core::ScreenPresets::Apply(core::ScreenPresets::PhoneNotch2x1);
  Bind();
  // Binding alone does not compute the safe area; it stays an empty rectangle until the first
  // frame.
  EXPECT_EQ(DeviceInfo::SafeArea(), engine::Rect{});
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"safe area", "safe area"}));
  // Notch side 120 x 0.9, the far side 40 x 0.3.
  EXPECT_EQ(DeviceInfo::SafeArea(), (engine::Rect{108, 0, 2880 - 108 - 12, 1440}));
  // The raw rectangle is the platform's own: 120 pixels off the left, and 2880 - 120 - 2720 = 40
  // off the right.
  EXPECT_EQ(DeviceInfo::SafeAreaRaw(), (engine::Rect{120, 0, 2720, 1440}));

  events.clear();
  Step(3);
  EXPECT_TRUE(events.empty());
}

TEST_F(DeviceInfoTest, TurningTheDeviceIsAnnouncedOnceOnTheNextFrame) {
  core::ScreenPresets::Apply(core::ScreenPresets::PhoneNotch2x1);
  Bind();
  Step();
  events.clear();

  // The notch goes to the right; the platform's safe area moves with it.
  auto& s = engine::Settings::Get();
  s.orientation = O::LandscapeRight;
  s.safeArea = {40, 0, 2720, 1440};
  // The accessor still gives the old orientation because the settings are compared only on the
  // next frame.
  EXPECT_EQ(DeviceInfo::ScreenOrientation(), O::LandscapeLeft);
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"turn right", "safe area", "safe area"}));
  EXPECT_EQ(DeviceInfo::ScreenOrientation(), O::LandscapeRight);
  EXPECT_EQ(DeviceInfo::SafeArea(), (engine::Rect{12, 0, 2880 - 12 - 108, 1440}));

  // A turn that leaves the platform's rectangle alone still rescales the insets: one event.
  events.clear();
  s.orientation = O::LandscapeLeft;
  Step();
  // The raw rectangle did not change, so the single safe area event belongs to the scaled one.
  EXPECT_EQ(events, (std::vector<std::string>{"turn left", "safe area"}));
  Step();
  EXPECT_EQ(events.size(), 2u);

  // Type and shape stay as they were made.
  EXPECT_EQ(DeviceInfo::DeviceAspectRatio(), DeviceAspectRatio::ratio_2x1);
}

TEST_F(DeviceInfoTest, FullScreenSafeAreaWithoutNotchIsAnnouncedOnce) {
  core::ScreenPresets::Apply(core::ScreenPresets::Phone16x9);
  engine::Settings::Get().orientation = O::Portrait;
  Bind();
  Step();
  // Scaled and raw are the same whole screen, but each is announced as it first appears.
  EXPECT_EQ(events, (std::vector<std::string>{"safe area", "safe area"}));
  // With no insets there is nothing to scale, so both rectangles cover the full 1920 x 1080 even
  // though the orientation says portrait.
  EXPECT_EQ(DeviceInfo::SafeArea(), (engine::Rect{0, 0, 1920, 1080}));
  EXPECT_EQ(DeviceInfo::SafeArea(), DeviceInfo::SafeAreaRaw());
}

}  // namespace
