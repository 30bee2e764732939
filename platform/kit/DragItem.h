#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "physics/Camera.h"

namespace kit {

class UIInputSystem;

/// Makes the object of a UIItem follow the finger that presses it, keeping the offset at
/// which it was grabbed and its distance from the camera. While it drags, its item does not
/// slide off. Disabled, it neither starts nor continues a drag.
class DragItem : public engine::Behaviour {
 public:
  engine::Sink<> OnDragBegin() { return engine::Sink(onDragBegin_); }
  engine::Sink<> OnDragMove() { return engine::Sink(onDragMove_); }
  engine::Sink<> OnDragEnd() { return engine::Sink(onDragEnd_); }

  bool isDragging() const { return dragging_; }
  /// World offset from the finger's point to the object, kept while dragging.
  engine::Vector3 grabOffset() const { return offset_; }
  /// Stops following now (OnDragEnd is raised); the object stays where it is and the item's
  /// press goes on until the finger lifts.
  void CancelDrag();

  void OnDisable() override;

 private:
  friend class UIInputSystem;
  void Begin(engine::Camera& camera, engine::Vector2 screen);
  void Follow(engine::Vector2 screen);
  void End();
  void Stop();  // silently

  bool dragging_ = false;
  engine::Ref<engine::Camera> camera_;
  engine::Vector3 offset_{};

  engine::Event<> onDragBegin_;
  engine::Event<> onDragMove_;
  engine::Event<> onDragEnd_;
};

}  // namespace kit
