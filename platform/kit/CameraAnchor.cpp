/*
 * Turns an anchor point and pixel offset into a world position in the camera's visible rectangle,
 * and moves the object there.
 */
#include "kit/CameraAnchor.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "kit/Bounds.h"

namespace kit {

void CameraAnchor::SetAnchorCamera(engine::Camera* camera) {
  camera_ = camera;
  UpdateAnchorPosition();
  cameraSet.Raise(*this);
}

bool CameraAnchor::AnchoredPosition(engine::Vector3& out) const {
  engine::Camera* cam = camera_.get();
  int point = static_cast<int>(anchorPoint);
  if (!cam || point < 0 || point > 8) return false;
  engine::Rect view = cam->visibleWorldRect();
  // Column and row become shares of the view: point 5 gives column 1 and row 0.5, the middle of
  // the right edge.
  float col = static_cast<float>(point % 3) * 0.5f, row = static_cast<float>(point / 3) * 0.5f;
  out = {view.x + view.width * col + offset.x / kPixelsPerUnit, view.y + view.height * row + offset.y / kPixelsPerUnit,
         transform().position().z};
  return true;
}

void CameraAnchor::UpdateAnchorPosition() {
  engine::Vector3 p;
  if (AnchoredPosition(p)) transform().SetPosition(p);
}

}  // namespace kit
