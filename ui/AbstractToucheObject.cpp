/*
 * Gates the toolkit item's touch events by an availability flag. Awake collects the item, the
 * press effects and the drag items; OnEnable links the item's events to handlers that reach the
 * subclass's hooks only while the flag is set. Awake has to run before OnEnable, which otherwise
 * finds no item to subscribe to.
 */
#include "ui/AbstractToucheObject.h"

#include "engine/GameObject.h"
#include "kit/DragItem.h"
#include "kit/PressEffectItem.h"
#include "kit/UIItem.h"
#include "physics/Collider.h"

namespace ui {

void AbstractToucheObject::Awake() {
  _tweenItems.clear();
  for (kit::PressEffectItem* item : gameObject().GetComponentsInChildren<kit::PressEffectItem>(true))
    _tweenItems.emplace_back(item);
  _dragItems.clear();
  for (kit::DragItem* drag : gameObject().GetComponentsInChildren<kit::DragItem>(true)) _dragItems.emplace_back(drag);
  _uiItem = gameObject().GetComponent<kit::UIItem>();
}

void AbstractToucheObject::OnEnable() {
  kit::UIItem* item = _uiItem.get();
  if (!item) return;
  _itemEvents += item->OnDown().Subscribe([this] { OnDown(); });
  _itemEvents += item->OnClick().Subscribe([this] { OnClick(); });
  _itemEvents += item->OnRelease().Subscribe([this] { OnRelease(); });
}

void AbstractToucheObject::OnDisable() { _itemEvents.Clear(); }

engine::Collider* AbstractToucheObject::Collider() {
  // An object without a collider is searched again on each call, so one added later is still
  // found.
  if (!_collider) _collider = gameObject().GetComponent<engine::Collider>();
  return _collider.get();
}

void AbstractToucheObject::SetColliderState(bool state) {
  if (engine::Collider* collider = Collider()) collider->SetEnabled(state);
}

void AbstractToucheObject::SetAvailability(bool state) {
  _availability = state;
  // Reaches only the items collected in Awake.
  for (auto& tweenItem : _tweenItems)
    if (kit::PressEffectItem* t = tweenItem.get()) t->SetEnabled(state);
  for (auto& drag : _dragItems)
    if (kit::DragItem* d = drag.get()) d->SetEnabled(state);
}

// Each event checks the flag on its own: a target made unavailable between down and release gets
// Presed but no Released.
void AbstractToucheObject::OnDown() {
  if (_availability) Presed();
}

void AbstractToucheObject::OnClick() {
  if (_availability) Action();
}

void AbstractToucheObject::OnRelease() {
  if (_availability) Released();
}

}  // namespace ui
