#include "kit/PressEffectItem.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "kit/UIItem.h"

namespace kit {

void PressEffectItem::OnEnable() {
  // Looked up on each enable: the item may be added after this component.
  UIItem* item = gameObject().GetComponent<UIItem>();
  if (!item) return;
  itemEvents_ += item->OnDown().Subscribe([this] { Press(); });
  itemEvents_ += item->OnRelease().Subscribe([this] { Release(); });
}

void PressEffectItem::OnDisable() {
  itemEvents_.Clear();
  if (!effecting_) return;
  tween_.Kill();
  transform().SetLocalScale(restScale_);
  effecting_ = false;
}

void PressEffectItem::Press() {
  // A press during the way back keeps the size it started from, not the one in between.
  if (!effecting_) restScale_ = transform().localScale();
  effecting_ = true;
  tween_.Kill();
  tween_ = tween::Scale(transform(), restScale_ * pressedScale, time);
}

void PressEffectItem::Release() {
  if (!effecting_) return;
  tween_.Kill();
  engine::Ref<PressEffectItem> self(this);
  tween_ = tween::Scale(transform(), restScale_, time).OnComplete([self] {
    if (self) self->effecting_ = false;
  });
}

}  // namespace kit
