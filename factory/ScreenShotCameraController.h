#pragma once
#include <functional>
#include <memory>

#include "core/BaseSceneBehaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/RunLocal.h"

namespace engine {
class Camera;
class RgbTexture;
}  // namespace engine

namespace factory {

/// The camera that takes the photo phase's picture; it draws only while it takes one.
class ScreenShotCameraController : public core::BaseSceneBehaviour {
 public:
  /// The camera of the picture and the plain camera it drives.
  engine::Ref<engine::Camera> screenshotCamera;
  engine::Ref<engine::Camera> screenCamera;

  using Result = std::function<void(std::shared_ptr<engine::RgbTexture>)>;

  /// The enabled controller; none while it is disabled.
  static ScreenShotCameraController* Instance() { return _instance->get(); }

  void OnEnable() override { *_instance = this; }
  void OnDisable() override;
  void Start() override;

  void TakeScreenshot(float originWidth, float originHeight, Result result) {
    TakeScreenshot(originWidth, originHeight, originWidth, originHeight, std::move(result));
  }
  /// Hands the picture, an RGB texture of the screenshot size, to `result` at the end of the
  /// frame after the next.
  void TakeScreenshot(float originWidth, float originHeight, float width, float height, Result result);

 private:
  engine::Routine TakeScreenshotRoutine(float originWidth, float originHeight, float width, float height, Result result);
  void SetCamerasEnabled(bool on);

  inline static engine::RunLocal<engine::Ref<ScreenShotCameraController>> _instance;
};

}  // namespace factory
