#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "tween/Tween.h"
#include "ui/PopupCameraFit.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace ui {

class UniversalSprite;

/// The camera that renders the popups, with the dimmer and the blocking collider behind them.
/// Its own object's active flag is the camera's on/off switch.
class PopupCamera : public engine::Behaviour {
 public:
  /// The layer popup templates put their objects on; the popup camera sees only it.
  static constexpr int PopupsLayer = 5;

  engine::Ref<engine::Camera> camera;
  /// The view's scale mode for the current resolution; popup screens set it when shown.
  PopupCameraFit currentResolutionFit = PopupCameraFit::FitHeight;
  float dummyAlpha = 0.7f;
  float dummyShowTime = 0.2f;
  float dummyHideTime = 0.1f;
  engine::Ref<UniversalSprite> dummySprite;
  engine::Ref<engine::Collider> dummyCollider;

  engine::Camera* Camera() const { return camera.get(); }

  /// Touch input of the whole app: false registers this camera as an input blocker, true removes it.
  bool InputEnabled() const;
  void InputEnabled(bool value);
  bool BlockColliderEnabled() const;
  void BlockColliderEnabled(bool value);
  bool CameraEnabled() const;
  void CameraEnabled(bool value);

  /// Fades the dimmer in; the blocking collider is on from the fade's start.
  virtual void ShowDummy();
  /// Fades the dimmer out; the collider takes `blockColliderEnabled` when the fade ends.
  virtual void HideDummy(bool blockColliderEnabled);

 private:
  tween::Tween dummyTween;
};

}  // namespace ui
