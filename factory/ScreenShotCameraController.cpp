/*
 * Takes a picture on request through a routine that spans two frame ends and switches both cameras
 * on only around the making of the texture. The enabled controller registers itself as the shared
 * instance.
 */
#include "factory/ScreenShotCameraController.h"

#include <cmath>

#include "media/RgbTexture.h"
#include "physics/Camera.h"

namespace factory {

void ScreenShotCameraController::OnDisable() {
  // Another controller may have been enabled since and taken the slot; only the registered one may
  // clear it.
  if (_instance->get() == this) *_instance = nullptr;
}

void ScreenShotCameraController::Start() { SetCamerasEnabled(false); }

void ScreenShotCameraController::SetCamerasEnabled(bool on) {
  if (auto* camera = screenCamera.get()) camera->SetEnabled(on);
  if (auto* camera = screenshotCamera.get()) camera->SetEnabled(on);
}

void ScreenShotCameraController::TakeScreenshot(float originWidth, float originHeight, float width, float height,
                                                Result result) {
  StartRoutine(TakeScreenshotRoutine(originWidth, originHeight, width, height, std::move(result)));
}

engine::Routine ScreenShotCameraController::TakeScreenshotRoutine(float, float, float width, float height, Result result) {
  co_await engine::EndOfFrame();
  // Headless, the render draws nothing: the picture is the read-back of an empty target.
  SetCamerasEnabled(true);
  // Fractional sizes round up: 100.2 by 50 gives a texture of 101 by 50.
  auto texture = std::make_shared<engine::RgbTexture>(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
  SetCamerasEnabled(false);
  co_await engine::EndOfFrame();
  // An empty `result` is allowed; calling it unchecked would throw.
  if (result) result(texture);
}

}  // namespace factory
