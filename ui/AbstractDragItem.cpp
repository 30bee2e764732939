/*
 * Turns touch callbacks into a drag: a press starts it, Update reports each held frame, a release
 * ends it.
 */
#include "ui/AbstractDragItem.h"

#include "engine/GameObject.h"
#include "kit/DragItem.h"

namespace ui {

void AbstractDragItem::Awake() {
  AbstractToucheObject::Awake();
  _dragItem = gameObject().GetComponent<kit::DragItem>();
}

void AbstractDragItem::Update() {
  if (_isDrag) OnDrag();
}

void AbstractDragItem::SetDragEnabled(bool value) {
  _isDragAvalibal = value;
  SetColliderState(value);
  if (kit::DragItem* drag = _dragItem.get()) drag->SetEnabled(value);
}

void AbstractDragItem::Presed() {
  _isDrag = true;
  StartDrag();
}

void AbstractDragItem::Released() {
  // Cleared first, so EndDrag and what it calls already see IsDrag as false.
  _isDrag = false;
  EndDrag();
}

}  // namespace ui
