/*
 * Spreads the markers according to the camera's visible size on Awake, then hands over to the base
 * class for scaling. Without a camera both steps do nothing.
 */
#include "core/PlatformControllerGuess.h"

namespace core {

namespace {

// Moves one world coordinate of the marker and keeps the other two.
void Place(const engine::Ref<engine::GameObject>& marker, int axis, float value) {
  engine::GameObject* go = marker.get();
  if (!go) return;
  engine::Vector3 p = go->transform().position();
  (axis == 0 ? p.x : p.y) = value;
  go->transform().SetPosition(p);
}

}  // namespace

void PlatformControllerGuess::Awake() {
  PlaceMarkers();
  PlatformController::Awake();
}

void PlatformControllerGuess::PlaceMarkers() {
  const engine::Camera* camera = _camera.get();
  if (!camera) return;
  const engine::Rect extents = camera->visibleWorldRect();
  // Positions are measured from the world origin, not from the camera. A view 16 wide and 10 high
  // gives x of -4 and 4, and y of -2.5 and 2.5.
  Place(_leftWP, 0, -MarkerShare * extents.width);
  Place(_rightWP, 0, MarkerShare * extents.width);
  Place(_lowerHeightWP, 1, -MarkerShare * extents.height);
  Place(_upperHeightWP, 1, MarkerShare * extents.height);
}

}  // namespace core
