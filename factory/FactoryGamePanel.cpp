/*
 * Tweens the sliding part between its two heights and keeps the box colliders under this object
 * off while it moves.
 */
#include "factory/FactoryGamePanel.h"

#include "physics/Collider.h"
#include "tween/Tween.h"

namespace factory {

void FactoryGamePanel::SetCollidersEnabled(bool state) {
  for (engine::BoxCollider* collider : gameObject().GetComponentsInChildren<engine::BoxCollider>())
    collider->SetEnabled(state);
}

void FactoryGamePanel::Show() {
  SetCollidersEnabled(false);
  engine::GameObject* panel = _panel.get();
  // Without a sliding part the colliders stay off, since only the slide's end turns them on.
  if (!panel) return;
  // The last command wins: a slide still under way must not finish it.
  tween::Kill(panel->transform());
  tween::LocalMoveY(panel->transform(), ShownY, SlideTime).OnComplete([this] { SetCollidersEnabled(true); });
}

void FactoryGamePanel::Hide(bool withPanelDestroy) {
  if (engine::GameObject* panel = _panel.get()) {
    // Drops a show slide still under way, whose completion would switch the colliders back on.
    tween::Kill(panel->transform());
    engine::Ref<engine::GameObject> slid = panel;
    tween::LocalMoveY(panel->transform(), HiddenY, SlideTime).OnComplete([slid, withPanelDestroy] {
      if (withPanelDestroy && slid) engine::Destroy(slid.get());
    });
  }
  SetCollidersEnabled(false);
}

}  // namespace factory
