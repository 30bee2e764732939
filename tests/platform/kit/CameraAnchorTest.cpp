/*
 * Checks that an anchored object lands on the chosen one of nine points of an orthographic
 * camera's view, shifted by its offset, and follows that camera on later steps. The view's size
 * comes from the camera's orthographicSize together with the global screen settings, so the
 * fixture resets those settings before and after each test. Expected positions are worked out from
 * the same inputs instead of being read back from the anchor.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "kit/CameraAnchor.h"
#include "physics/Camera.h"

namespace {

using engine::Vector3;

class CameraAnchorTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Settings::Reset(); }
  void TearDown() override { engine::Settings::Reset(); }

  engine::Camera* MakeCamera() {
    auto* go = engine::GameObject::Create("camera");
    go->transform().SetLocalPosition({10, -2, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographicSize = 5;
    return cam;
  }

  engine::World world;
};

TEST_F(CameraAnchorTest, PinsToTheNinePointsAtTwoAspectRatios) {
  // Half heights are 5; half widths follow the aspect: 16:9 gives 8.888..., 4:3 gives 6.666...
  const struct {
    int width, height;
  } screens[] = {{1920, 1080}, {1024, 768}};
  for (auto s : screens) {
    engine::Settings::Get().screenWidth = s.width;
    engine::Settings::Get().screenHeight = s.height;
    auto* cam = MakeCamera();
    float hw = 5.0f * s.width / s.height;
    for (int point = 0; point <= 8; ++point) {
      auto* go = engine::GameObject::Create("anchor");
      go->transform().SetLocalPosition({0, 0, 3});
      auto* anchor = go->AddComponent<kit::CameraAnchor>();
      anchor->anchorPoint = static_cast<kit::AnchorPoint>(point);
      anchor->SetAnchorCamera(cam);
      // point % 3 picks the column from left to right and point / 3 the row from bottom to top,
      // each shifted to -1, 0 or 1. Point 5 is column 2, row 1, so it lies at x = 10 + hw, y = -2.
      float x = 10 + hw * static_cast<float>(point % 3 - 1);
      float y = -2 + 5.0f * static_cast<float>(point / 3 - 1);
      // Read without a step in between: SetAnchorCamera has to place the object at once.
      Vector3 at = go->transform().position();
      EXPECT_NEAR(at.x, x, 1e-4) << s.width << "x" << s.height << " point " << point;
      EXPECT_NEAR(at.y, y, 1e-4) << s.width << "x" << s.height << " point " << point;
      // Anchoring moves x and y; depth stays the object's own 3, not the camera's -10.
      EXPECT_FLOAT_EQ(at.z, 3);
    }
  }
}

TEST_F(CameraAnchorTest, OffsetIsInHundredthsAndFollowsTheCameraEachFrame) {
  engine::Settings::Get().screenWidth = 1000;
  engine::Settings::Get().screenHeight = 1000;
  auto* cam = MakeCamera();
  auto* go = engine::GameObject::Create("anchor");
  auto* anchor = go->AddComponent<kit::CameraAnchor>();
  anchor->anchorPoint = kit::AnchorPoint::UpperLeft;
  anchor->offset = {90, -80};
  int sets = 0;
  auto c = anchor->cameraSet.Subscribe([&](kit::CameraAnchor& a) {
    ++sets;
    EXPECT_EQ(a.AnchorCamera(), cam);
  });
  world.Step();
  EXPECT_EQ(go->transform().position(), Vector3(0, 0, 0));  // no camera yet: left alone

  anchor->SetAnchorCamera(cam);
  EXPECT_EQ(sets, 1);
  // The square view is 10 units wide around (10, -2), so its upper left is (5, 3); the offset adds
  // 0.9 and -0.8.
  EXPECT_NEAR(go->transform().position().x, 5.9f, 1e-4);
  EXPECT_NEAR(go->transform().position().y, 2.2f, 1e-4);

  cam->transform().SetLocalPosition({0, 0, -10});
  cam->orthographicSize = 2;
  world.Step();
  // Half size 2 around the origin puts the corner at (-2, 2), and the same offset gives (-1.1,
  // 1.2).
  EXPECT_NEAR(go->transform().position().x, -1.1f, 1e-4);
  EXPECT_NEAR(go->transform().position().y, 1.2f, 1e-4);

  engine::Destroy(cam->gameObject());
  world.Step();
  EXPECT_EQ(anchor->AnchorCamera(), nullptr);  // the handle empties; the object stays put
  world.Step();
  EXPECT_NEAR(go->transform().position().x, -1.1f, 1e-4);
}

}  // namespace
