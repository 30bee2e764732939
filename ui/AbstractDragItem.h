#pragma once
#include "engine/Object.h"
#include "ui/AbstractToucheObject.h"

namespace kit {
class DragItem;
}

namespace ui {

/// A touch object that turns its press, the frames while it is held and its release into a
/// drag: StartDrag, OnDrag each frame, EndDrag. The object itself follows the finger through
/// the toolkit's drag item on the same object.
class AbstractDragItem : public AbstractToucheObject {
 public:
  void Awake() override;
  void Update() override;

  /// True between press and release.
  bool IsDrag() const { return _isDrag; }
  bool DragEnabled() const { return _isDragAvalibal; }
  /// Switches the object's collider and its toolkit drag item with the flag, so a disabled
  /// item can neither be pressed nor moved.
  virtual void SetDragEnabled(bool value);

 protected:
  AbstractDragItem() = default;

  void Presed() override;
  void Action() override {}
  void Released() override;

  virtual void OnDrag() {}
  virtual void StartDrag() = 0;
  virtual void EndDrag() = 0;

  engine::Ref<kit::DragItem> _dragItem;

 private:
  bool _isDrag = false;
  bool _isDragAvalibal = true;  // spelled so
};

}  // namespace ui
