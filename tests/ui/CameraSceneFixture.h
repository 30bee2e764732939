#pragma once
#include <functional>

#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "physics/Camera.h"
#include "support/WorldFixture.h"

namespace ui_test {

/// A world whose scene "Menu" has one camera at z -10 over the origin, built with whatever
/// the test adds. The screen and the camera's size are set before Open.
class CameraSceneFixture : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    world->BuildProjectContainer([](di::Container&) {});
  }

  void Open(const std::function<void()>& build) {
    engine::Settings::Get().screenWidth = screenPixels;
    engine::Settings::Get().screenHeight = screenPixels;
    world->RegisterScene("Menu", [this, build](engine::SceneBuilder&) {
      auto* cam = engine::GameObject::Create("Camera");
      cam->transform().SetLocalPosition({0, 0, -10});
      camera = cam->AddComponent<engine::Camera>();
      camera->orthographicSize = cameraSize;
      build();
    });
    world->LoadScene("Menu");
    Step();
  }

  int screenPixels = 1000;
  float cameraSize = 5;
  engine::Camera* camera = nullptr;
};

}  // namespace ui_test
