#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "physics/Camera.h"

namespace kit {

/// The nine points of a camera's view, numbered as the toolkit numbers them.
enum class AnchorPoint : int {
  LowerLeft = 0,
  LowerCenter = 1,
  LowerRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  UpperLeft = 6,
  UpperCenter = 7,
  UpperRight = 8,
};

/// Pins its object to one of the nine points of a camera's visible rectangle, plus an
/// offset. Without a camera it leaves the object where it is.
class CameraAnchor : public engine::Behaviour {
 public:
  AnchorPoint anchorPoint = AnchorPoint::UpperLeft;
  /// In pixel units: hundredths of a world unit (kPixelsPerUnit), x right, y up.
  engine::Vector2 offset{0, 0};

  engine::Camera* AnchorCamera() const { return camera_.get(); }
  /// Sets the camera, raises `cameraSet`, and places the object at once.
  void SetAnchorCamera(engine::Camera* camera);
  engine::Event<CameraAnchor&> cameraSet;

  /// Where the object goes with the current camera, offset and point; the object's own
  /// z is kept. Empty without a camera or for a point outside 0 to 8.
  bool AnchoredPosition(engine::Vector3& out) const;
  /// Places the object now (also done at start and after every frame's updates).
  void UpdateAnchorPosition();

  void Start() override { UpdateAnchorPosition(); }
  void LateUpdate() override { UpdateAnchorPosition(); }

 private:
  engine::Ref<engine::Camera> camera_;
};

}  // namespace kit
