#include "kit/DragItem.h"

#include "engine/GameObject.h"

namespace kit {

namespace {

// Distance of a world point in front of the camera, along its view direction.
float DepthFrom(const engine::Camera& cam, engine::Vector3 world) {
  engine::Vector3 fwd = cam.transform().rotation() * engine::Vector3::forward();
  return engine::Vector3::Dot(world - cam.transform().position(), fwd);
}

}  // namespace

void DragItem::Begin(engine::Camera& camera, engine::Vector2 screen) {
  camera_ = &camera;
  engine::Vector3 pos = transform().position();
  engine::Vector3 finger = camera.ScreenToWorldPoint({screen.x, screen.y, DepthFrom(camera, pos)});
  offset_ = pos - finger;
  dragging_ = true;
  onDragBegin_.Raise();
}

void DragItem::Follow(engine::Vector2 screen) {
  engine::Camera* cam = camera_.get();
  if (!dragging_ || !cam) return;
  // At the object's current depth, so a move towards the camera while held is kept.
  engine::Vector3 pos = transform().position();
  transform().SetPosition(cam->ScreenToWorldPoint({screen.x, screen.y, DepthFrom(*cam, pos)}) + offset_);
  onDragMove_.Raise();
}

void DragItem::End() {
  if (!dragging_) return;
  dragging_ = false;
  camera_.reset();
  onDragEnd_.Raise();
}

void DragItem::CancelDrag() { End(); }

void DragItem::Stop() {
  dragging_ = false;
  camera_.reset();
}

void DragItem::OnDisable() { Stop(); }

}  // namespace kit
