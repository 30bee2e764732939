/*
 * Checks camera lookup and the move and zoom tweens on a scene built anew for each test. SetUp
 * starts the world first, then gives a SceneCameras component a main and a UI camera; tests add
 * further cameras themselves. Tweens progress as Advance moves time on, so the checks sit between
 * time steps.
 */
#include <gtest/gtest.h>

#include "core/SceneCameras.h"
#include "engine/GameObject.h"
#include "physics/Camera.h"
#include "support/WorldFixture.h"

namespace {

class SceneCamerasTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    cameras = engine::GameObject::Create("SceneCameras")->AddComponent<core::SceneCameras>();
    cameras->_mainCamera = Make("Main");
    cameras->_uiCamera = Make("Ui");
  }
  static core::BaseSceneCamera Make(const char* name) {
    auto* go = engine::GameObject::Create(name);
    auto* camera = go->AddComponent<engine::Camera>();
    // One component fills both camera slots. The record holds plain pointers, so it is usable only
    // while the game object lives.
    return {&go->transform(), camera, camera};
  }
  core::AdditionalCamera Additional(const char* name, const char* id) {
    core::AdditionalCamera camera;
    // Make returns just the base part, so the cast assigns that part alone and _id is set
    // separately.
    static_cast<core::BaseSceneCamera&>(camera) = Make(name);
    camera._id = id;
    return camera;
  }

  core::SceneCameras* cameras = nullptr;
};

TEST_F(SceneCamerasTest, FindsCamerasByRoleIdOrIndex) {
  EXPECT_EQ(cameras->GetAdditionalCamera(0), nullptr) << "no additional cameras";
  EXPECT_EQ(cameras->GetCamera("Map"), nullptr);

  cameras->_additionalCameras = {Additional("Impostor", "MainCamera"), Additional("Map", "Map"),
                                 Additional("Map2", "Map")};
  EXPECT_EQ(cameras->GetCamera("MainCamera"), cameras->MainCamera()) << "the reserved id wins";
  EXPECT_EQ(cameras->GetCamera("UiCamera"), cameras->UiCamera());
  EXPECT_EQ(cameras->GetCamera("Map"), &cameras->_additionalCameras[1]) << "the first of that id";
  EXPECT_EQ(cameras->GetCamera("map"), nullptr) << "ids compare exactly";
  EXPECT_EQ(cameras->GetCamera("Minimap"), nullptr);

  EXPECT_EQ(cameras->GetAdditionalCamera(2), &cameras->_additionalCameras[2]);
  EXPECT_EQ(cameras->GetAdditionalCamera(3), nullptr) << "an index equal to the count";
  EXPECT_EQ(cameras->GetAdditionalCamera(-1), nullptr);
}

TEST_F(SceneCamerasTest, MoveEndsInTheZeroPlaneAndZoomReachesItsValue) {
  const core::BaseSceneCamera& main = *cameras->MainCamera();
  main.Transform()->SetLocalPosition({1, 1, -10});
  core::SceneCameras::MoveCamera(main, {4, -2}, 1.0f);
  // Halfway from (1, 1, -10) to (4, -2, 0) is (2.5, -0.5, -5); the target gives no z, and the move
  // takes it as 0.
  Advance(0.5);
  EXPECT_TRUE(engine::Approximately(main.Transform()->localPosition(), {2.5f, -0.5f, -5}, 1e-3f)) << "linear";
  Advance(0.6);
  EXPECT_EQ(main.Transform()->localPosition(), (engine::Vector3{4, -2, 0}));

  tween::Tween zoom = core::SceneCameras::ZoomCamera(main, 2, 0.5f);
  EXPECT_TRUE(zoom.IsActive());
  Advance(0.6);
  EXPECT_FLOAT_EQ(main.KitCamera()->zoomFactor, 2);
  // A zoom factor of 2 halves the visible half-height relative to orthographicSize.
  EXPECT_FLOAT_EQ(main.KitCamera()->halfHeight(), main.KitCamera()->orthographicSize / 2);

  // A camera destroyed mid-zoom ends the tween without touching it.
  tween::Tween again = core::SceneCameras::ZoomCamera(main, 4, 1);
  Advance(0.1);
  // The pointers in main refer to a destroyed camera from here on, so only the tween may be
  // examined afterwards.
  engine::Destroy(&main.KitCamera()->gameObject());
  Advance(1.1);
  EXPECT_FALSE(again.IsActive());
}

}  // namespace
