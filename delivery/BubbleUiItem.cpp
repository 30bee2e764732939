/*
 * Stops the bubble on press and relaunches it on release, even if it wasn't running before. The
 * handlers capture this, so OnDestroy must disconnect them.
 */
#include "delivery/BubbleUiItem.h"

#include "engine/GameObject.h"

namespace delivery {

void BubbleUiItem::Awake() {
  uiItem = gameObject().GetComponent<kit::UIItem>();
  kit::UIItem* item = uiItem.get();
  if (!item) return;
  _down = item->OnDown().Subscribe([this] {
    if (Bubble* b = bubbleEffect.get()) b->Stop();
  });
  _up = item->OnRelease().Subscribe([this] {
    if (Bubble* b = bubbleEffect.get()) b->Launch();
  });
}

void BubbleUiItem::OnDestroy() {
  _down.Disconnect();
  _up.Disconnect();
}

}  // namespace delivery
