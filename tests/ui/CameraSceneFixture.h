#pragma once
#include <functional>

#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "physics/Camera.h"
#include "physics/InputDriver.h"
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

  /// The screen point of a world point (the camera looks at the origin).
  engine::Vector2 Px(float worldX, float worldY = 0) const {
    const float half = static_cast<float>(screenPixels) / 2, perUnit = half / cameraSize;
    return {half + perUnit * worldX, half + perUnit * worldY};
  }

  /// A finger from `from` to `to` (world x) over `frames` moves, held still `rest` frames, then lifted.
  void Swipe(float from, float to, int frames, int rest = 0, int finger = 0) {
    engine::SendTouch(Px(from), engine::TouchPhase::Began, finger);
    Step();
    for (int i = 1; i <= frames; ++i) {
      float at = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames);
      engine::SendTouch(Px(at), engine::TouchPhase::Moved, finger);
      Step();
    }
    Step(rest);
    engine::SendTouch(Px(to), engine::TouchPhase::Ended, finger);
    Step();
  }

  int screenPixels = 1000;
  float cameraSize = 5;
  engine::Camera* camera = nullptr;
};

}  // namespace ui_test
