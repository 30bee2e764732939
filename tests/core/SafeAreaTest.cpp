/*
 * Checks how the platform's safe area turns into offsets for interface elements pinned to screen
 * edges. Tests write the screen size, orientation and safe area into the global settings, bind the
 * device info that scales the side insets, create anchors and read their offsets, mostly after a
 * frame. An offset is the inset's share of the screen times the view's size in world units, in
 * whole hundredths of a unit. BindDeviceInfo() must come before MakeAnchor(), which injects the
 * new object from the project container.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DeviceInfo.h"
#include "core/SafeAreaAnchor.h"
#include "core/SafeAreaUtils.h"
#include "core/ScreenPresets.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "kit/CameraAnchor.h"
#include "physics/Camera.h"
#include "support/WorldFixture.h"

namespace {

using core::SafeAreaUtils;
using kit::AnchorPoint;
using O = engine::ScreenOrientation;

// The shares are 32-bit floats (0.3 is not exact), so scaled zones compare to within a hair.
void ExpectRectNear(engine::Rect a, engine::Rect b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
  EXPECT_NEAR(a.width, b.width, 1e-3);
  EXPECT_NEAR(a.height, b.height, 1e-3);
}

class SafeAreaTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    engine::Settings::Reset();
    WorldFixture::SetUp();
  }
  void TearDown() override {
    WorldFixture::TearDown();
    engine::Settings::Reset();
  }

  void BindDeviceInfo() {
    world->BuildProjectContainer([](di::Container& c) { c.BindInterfacesAndSelfTo<core::DeviceInfo>().AsSingle(); });
  }

  // A camera 10 world units high, as wide as the screen's shape.
  engine::Camera* MakeCamera() {
    auto* cam = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    cam->orthographicSize = 5;
    return cam;
  }

  // An interface element pinned to a point, authored with its own offset.
  core::SafeAreaAnchor* MakeAnchor(AnchorPoint point, engine::Camera* camera, engine::Vector2 authored = {10, 20},
                                   bool offsetY = true) {
    auto* go = engine::GameObject::Create("Button");
    // The object stays inactive while its components are added, filled in and injected, so that
    // they do not come to life with missing fields or dependencies.
    go->SetActive(false);
    auto* anchor = go->AddComponent<kit::CameraAnchor>();
    anchor->anchorPoint = point;
    anchor->offset = authored;
    auto* safe = go->AddComponent<core::SafeAreaAnchor>();
    safe->_offsetY = offsetY;
    world->projectContainer().InjectGameObject(*go);
    go->SetActive(true);
    // A null camera leaves the anchor without one, for the test that supplies it later.
    if (camera) anchor->SetAnchorCamera(camera);
    return safe;
  }
};

TEST_F(SafeAreaTest, LandscapeRespectsMostOfTheNotchSideAndLittleOfTheOther) {
  auto& s = engine::Settings::Get();
  s.screenWidth = 2400;
  s.screenHeight = 1080;
  s.safeArea = {100, 0, 2200, 1080};
  struct Case {
    O orientation;
    engine::Rect scaled;
  };
  // Both side insets are 100 px. The notch side keeps 0.9 of its inset and the other side 0.3, so
  // LandscapeLeft starts at 90 and is 2400 - 90 - 30 = 2280 wide. LandscapeRight swaps the two and
  // starts at 30. The upright orientations keep the platform's values.
  const Case cases[] = {
      {O::LandscapeLeft, {90, 0, 2280, 1080}},
      {O::LandscapeRight, {30, 0, 2280, 1080}},
      {O::Portrait, {100, 0, 2200, 1080}},
      {O::PortraitUpsideDown, {100, 0, 2200, 1080}},
  };
  BindDeviceInfo();
  for (const Case& c : cases) {
    s.orientation = c.orientation;
    Step();
    SCOPED_TRACE(static_cast<int>(c.orientation));
    ExpectRectNear(core::DeviceInfo::SafeArea(), c.scaled);
    // The raw area is unaffected by the scaling, so it can be compared exactly.
    EXPECT_EQ(core::DeviceInfo::SafeAreaRaw(), (engine::Rect{100, 0, 2200, 1080}));
  }
}

TEST_F(SafeAreaTest, TopInsetTurnsIntoATopLeftOriginAndMovesUpperAnchorsDown) {
  auto& s = engine::Settings::Get();
  s.screenWidth = 1080;
  s.screenHeight = 1920;
  s.orientation = O::Portrait;
  s.safeArea = {0, 0, 1080, 1920 - 80};  // the platform's origin is at the bottom left
  // With the origin at the bottom, the 80 px missing at the top show only in the height. With the
  // origin at the top they become y = 80. This needs just the settings, as no device info is bound
  // yet.
  EXPECT_EQ(SafeAreaUtils::GetDefaultSafeAreaZone(), (engine::Rect{0, 80, 1080, 1840}));

  BindDeviceInfo();
  engine::Camera* cam = MakeCamera();
  auto* upper = MakeAnchor(AnchorPoint::UpperLeft, cam);
  auto* lower = MakeAnchor(AnchorPoint::LowerLeft, cam);
  auto* upperOnlyX = MakeAnchor(AnchorPoint::UpperLeft, cam, {10, 20}, /*offsetY=*/false);
  Step();
  // 80 / 1920 of a 10-unit-high view is 41.67 hundredths.
  EXPECT_EQ(upper->Offset(), (engine::Vector2{10, 20 - 42}));
  // The bottom inset is 0, so a lower anchor stays put.
  EXPECT_EQ(lower->Offset(), (engine::Vector2{10, 20}));
  EXPECT_EQ(upperOnlyX->Offset(), (engine::Vector2{10, 20}));
}

// Offsets of elements pinned to corners and the centre, on each preset, both ways round.
TEST_F(SafeAreaTest, AnchorOffsetsOnEachScreenPreset) {
  struct Case {
    std::string_view preset;
    O orientation;
    engine::Rect platformSafeArea;  // empty: the preset's
    engine::Vector2 upperLeft, lowerRight, middleCenter;
  };
  // Offsets push elements inwards: positive x from the left edge, negative x from the right,
  // negative y from the top. In the LandscapeRight row the right inset is 2880 - 40 - 2720 = 120
  // px, so the 75 moves to the right-hand anchor as -75.
  const Case cases[] = {
      {core::ScreenPresets::Phone16x9, O::LandscapeLeft, {}, {0, 0}, {0, 0}, {0, 0}},
      {core::ScreenPresets::Tablet4x3, O::LandscapeLeft, {}, {0, 0}, {0, 0}, {0, 0}},
      // 20 units wide: the notch (120 x 0.9 = 108 px) is 75 hundredths, the far side (40 x 0.3) 8.33.
      {core::ScreenPresets::PhoneNotch2x1, O::LandscapeLeft, {}, {75, 0}, {-8, 0}, {0, 0}},
      {core::ScreenPresets::PhoneNotch2x1, O::LandscapeRight, {40, 0, 2720, 1440}, {8, 0}, {-75, 0}, {0, 0}},
      // Upright, the notch is at the top and respected whole: 100 of 2880 px of a 10-unit-high view.
      {core::ScreenPresets::PhoneNotch2x1, O::Portrait, {0, 0, 1440, 2780}, {0, -35}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.preset) + " orientation " + std::to_string(static_cast<int>(c.orientation)));
    Restart();
    ASSERT_TRUE(core::ScreenPresets::Apply(c.preset));
    auto& s = engine::Settings::Get();
    s.orientation = c.orientation;
    // The preset fills in a landscape size, so an upright case swaps the sides after Apply() has
    // written them.
    if (c.orientation == O::Portrait) std::swap(s.screenWidth, s.screenHeight);
    // A width of 0 marks an empty entry and leaves the preset's own safe area in force.
    if (c.platformSafeArea.width > 0) s.safeArea = c.platformSafeArea;
    BindDeviceInfo();
    engine::Camera* cam = MakeCamera();
    auto* ul = MakeAnchor(AnchorPoint::UpperLeft, cam, {0, 0});
    auto* lr = MakeAnchor(AnchorPoint::LowerRight, cam, {0, 0});
    auto* mc = MakeAnchor(AnchorPoint::MiddleCenter, cam, {0, 0});
    Step();
    EXPECT_EQ(ul->Offset(), c.upperLeft);
    EXPECT_EQ(lr->Offset(), c.lowerRight);
    EXPECT_EQ(mc->Offset(), c.middleCenter);
  }
}

TEST_F(SafeAreaTest, AnchorsFollowATurnWithoutAccumulating) {
  core::ScreenPresets::Apply(core::ScreenPresets::PhoneNotch2x1);
  BindDeviceInfo();
  engine::Camera* cam = MakeCamera();
  auto* left = MakeAnchor(AnchorPoint::MiddleLeft, cam, {10, 20});
  Step();
  // The authored 10 plus 75 for the notch; y has no inset to add.
  EXPECT_EQ(left->Offset(), (engine::Vector2{85, 20}));

  auto& s = engine::Settings::Get();
  s.orientation = O::LandscapeRight;
  s.safeArea = {40, 0, 2720, 1440};
  Step();
  // Worked out from the authored 10 plus 8 for the smaller inset. Adding to the previous result
  // would give 93.
  EXPECT_EQ(left->Offset(), (engine::Vector2{18, 20}));
  s.orientation = O::LandscapeLeft;
  s.safeArea = {120, 0, 2720, 1440};
  // Turning back must give 85 again, and still do so after several frames.
  Step(3);
  EXPECT_EQ(left->Offset(), (engine::Vector2{85, 20}));
}

TEST_F(SafeAreaTest, AnchorWithoutCameraKeepsItsOffsetUntilOneIsSet) {
  core::ScreenPresets::Apply(core::ScreenPresets::PhoneNotch2x1);
  BindDeviceInfo();
  auto* safe = MakeAnchor(AnchorPoint::UpperLeft, nullptr, {10, 20});
  Step(2);
  // Without a camera there is no view size to turn pixels into units, so the authored offset
  // stands.
  EXPECT_EQ(safe->Offset(), (engine::Vector2{10, 20}));

  safe->gameObject().GetComponent<kit::CameraAnchor>()->SetAnchorCamera(MakeCamera());
  // No frame is stepped here: setting the camera is enough to bring the offset up to date.
  EXPECT_EQ(safe->Offset(), (engine::Vector2{85, 20}));
}

TEST_F(SafeAreaTest, DisabledAnchorIgnoresSafeAreaChanges) {
  core::ScreenPresets::Apply(core::ScreenPresets::PhoneNotch2x1);
  BindDeviceInfo();
  auto* safe = MakeAnchor(AnchorPoint::UpperLeft, MakeCamera(), {0, 0});
  Step();
  safe->SetEnabled(false);
  engine::Settings::Get().safeArea = {200, 0, 2640, 1440};
  Step();
  // Still the 75 from the preset's inset of 120 px, although the area has changed in the meantime.
  EXPECT_EQ(safe->Offset(), (engine::Vector2{75, 0}));
  safe->SetEnabled(true);
  // Enabling applies the current area at once, without a frame: 200 px times 0.9 is 180, and 180 /
  // 2880 * 20 is 1.25 units.
  EXPECT_EQ(safe->Offset(), (engine::Vector2{125, 0}));  // 180 of 2880 px of 20 units
}

TEST_F(SafeAreaTest, OffsetsRoundHalvesToEven) {
  // 1/8 and 3/8 of a 1-unit view: 12.5 and 37.5 hundredths.
  EXPECT_EQ(SafeAreaUtils::GetOffset(1, 8, 1), 12);
  // 37.5 goes up to 38 while 12.5 goes down to 12, since the even neighbour wins. Rounding halves
  // upwards would make the first result 13.
  EXPECT_EQ(SafeAreaUtils::GetOffset(3, 8, 1), 38);
  EXPECT_EQ(SafeAreaUtils::GetOffset(3, 8, 1, 4), 12);
  // Points outside the nine give no offset.
  EXPECT_EQ(SafeAreaUtils::GetOffsetX(9, {100, 100, 100, 100}, {10, 10}), 0);
  // The x lookup is tried just above the valid points and the y lookup just below them.
  EXPECT_EQ(SafeAreaUtils::GetOffsetY(-1, {100, 100, 100, 100}, {10, 10}), 0);
}

}  // namespace
