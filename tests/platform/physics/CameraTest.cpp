/*
 * Checks how an orthographic camera maps between screen pixels, viewport fractions and world
 * positions, and how cameras are looked up. Each test sets the screen size in the shared settings,
 * places a camera and compares points worked out by hand from its position, size and aspect. The
 * last test checks which camera counts as the main one and in what order the enabled ones are
 * listed.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "physics/Camera.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::WorldFixture {
 protected:
  Camera* MakeCamera(Vector3 pos, float size, std::string tag = "Untagged") {
    auto* go = GameObject::Create("cam");
    go->tag = std::move(tag);
    go->transform().SetLocalPosition(pos);
    auto* cam = go->AddComponent<Camera>();
    // The size is half the height of the view in world units; the width follows from the aspect.
    cam->orthographicSize = size;
    return cam;
  }
};

struct ViewCase {
  int width, height;
  float size;
  Vector3 pos;
};

TEST_F(CameraTest, ScreenAndWorldConvertBothWaysForSeveralSizesAndAspects) {
  const ViewCase cases[] = {
      {1920, 1080, 5, {0, 0, -10}},
      {1080, 1920, 5, {3, -2, -10}},
      {1024, 768, 3.2f, {-7.5f, 4, -20}},
      {800, 800, 10, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " size " << c.size);
    Settings::Get().screenWidth = c.width;
    Settings::Get().screenHeight = c.height;
    Camera* cam = MakeCamera(c.pos, c.size);
    float aspect = static_cast<float>(c.width) / static_cast<float>(c.height);
    EXPECT_FLOAT_EQ(cam->aspect(), aspect);

    // The corners of the screen are the corners of the view, at the asked distance.
    Vector3 bl = cam->ScreenToWorldPoint({0, 0, 10});
    EXPECT_TRUE(Approximately(bl, {c.pos.x - c.size * aspect, c.pos.y - c.size, c.pos.z + 10}));
    Vector3 tr = cam->ScreenToWorldPoint({static_cast<float>(c.width), static_cast<float>(c.height), 0});
    EXPECT_TRUE(Approximately(tr, {c.pos.x + c.size * aspect, c.pos.y + c.size, c.pos.z}));
    EXPECT_TRUE(Approximately(cam->ViewportToWorldPoint({0.5f, 0.5f, 3}), c.pos + Vector3{0, 0, 3}));

    Rect view = cam->visibleWorldRect();
    EXPECT_NEAR(view.width, 2 * c.size * aspect, 1e-4);
    EXPECT_NEAR(view.yMax(), c.pos.y + c.size, 1e-4);

    // Round trip of an arbitrary world point; z comes back as the distance in front.
    Vector3 world{c.pos.x + 1.25f, c.pos.y - 0.75f, c.pos.z + 12};
    Vector3 screen = cam->WorldToScreenPoint(world);
    EXPECT_NEAR(screen.z, 12, 1e-4);
    // Two conversions in float add up their rounding, so the tolerance is wider here.
    EXPECT_TRUE(Approximately(cam->ScreenToWorldPoint(screen), world, 1e-3f));
    // Takes the camera out of the enabled ones before the next case makes its own.
    cam->gameObject().SetActive(false);
  }
}

TEST_F(CameraTest, ViewportRectLimitsThePixelRect) {
  Settings::Get().screenWidth = 1000;
  Settings::Get().screenHeight = 500;
  Camera* cam = MakeCamera({0, 0, -10}, 5);
  // The rect is in fractions of the screen: the right half of 1000x500 is a square of 500 pixels,
  // so the aspect is 1. Screen points still count from the corner of the whole screen, which puts
  // the middle of this view at pixel 750, 250.
  cam->rect = {0.5f, 0, 0.5f, 1};
  EXPECT_EQ(cam->pixelRect(), (Rect{500, 0, 500, 500}));
  EXPECT_FLOAT_EQ(cam->aspect(), 1);
  EXPECT_TRUE(Approximately(cam->ScreenToWorldPoint({750, 250, 10}), {0, 0, 0}));
  EXPECT_TRUE(Approximately(cam->ScreenToWorldPoint({500, 0, 10}), {-5, -5, 0}));
}

TEST_F(CameraTest, ZoomShowsTheSizeDividedByTheFactor) {
  Settings::Get().screenWidth = 1000;
  Settings::Get().screenHeight = 500;
  Camera* cam = MakeCamera({0, 0, -10}, 4);
  cam->zoomFactor = 2;
  // Size 4 divided by 2 leaves a half height of 2. The aspect is 2, so the view is 8 wide and 4
  // high.
  EXPECT_FLOAT_EQ(cam->halfHeight(), 2);
  EXPECT_EQ(cam->visibleWorldRect(), (Rect{-4, -2, 8, 4}));
  EXPECT_TRUE(Approximately(cam->ScreenToWorldPoint({1000, 500, 10}), {4, 2, 0}));
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraAndAllAreSortedByDepth) {
  Camera* a = MakeCamera({}, 5);
  Camera* ui = MakeCamera({}, 5);
  Camera* main = MakeCamera({}, 5, "MainCamera");
  a->depth = 3;
  ui->depth = 10;
  main->depth = -1;
  EXPECT_EQ(Camera::main(), main);
  // Ordered by rising depth, -1, 3, 10, and not by creation.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{main, a, ui}));

  main->SetEnabled(false);
  EXPECT_EQ(Camera::main(), a);  // no tagged camera left: the first by depth
  ui->gameObject().SetActive(false);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{a}));
  // The last enabled camera goes with the step that carries out the destroy, and then there is no
  // main camera at all.
  Destroy(a->gameObject());
  Step();
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
