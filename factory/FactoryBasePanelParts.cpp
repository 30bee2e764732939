/*
 * Brings a panel item to the front for the drag and puts it back afterwards, fading its shadow out
 * and in. The way back rests on the local position taken in Awake.
 */
#include "factory/FactoryBasePanelParts.h"

#include "core/KitExtensions.h"
#include "di/Container.h"
#include "kit/Sprite.h"
#include "ui/PopupManager.h"

namespace factory {

void FactoryBasePanelParts::Inject(di::Container& c) { _popupManager = c.TryResolve<ui::PopupManager>(); }

void FactoryBasePanelParts::Awake() {
  AbstractDragAndDropItem::Awake();
  _startPos = transform().localPosition();
}

void FactoryBasePanelParts::StartDrag() {
  if (kit::Sprite* shadow = _shadow.get()) core::KitExtensions::SetAlpha(*shadow, 0, ShadowFadeTime);
  engine::Vector3 p = transform().localPosition();
  // Only z changes; x and y stay with the drag.
  transform().SetLocalPosition({p.x, p.y, DragZ});
}

void FactoryBasePanelParts::GoToOriginPosEnd() {
  if (kit::Sprite* shadow = _shadow.get()) core::KitExtensions::SetAlpha(*shadow, 1, ShadowFadeTime);
  transform().SetLocalPosition(_startPos);
}

}  // namespace factory
