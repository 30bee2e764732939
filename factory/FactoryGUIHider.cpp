/*
 * Slides an element to its hidden position when the run starts and can deactivate it on arrival.
 */
#include "factory/FactoryGUIHider.h"

#include "factory/FactoryGameConroller.h"
#include "tween/Shortcuts.h"

namespace factory {

// The event is static, so subscribing needs no controller instance.
void FactoryGUIHider::OnEnable() { _startGame = FactoryGameConroller::OnStartGame().Subscribe([this] { Hide(); }); }

void FactoryGUIHider::OnDisable() { _startGame.Disconnect(); }

void FactoryGUIHider::Hide() {
  engine::GameObject* target = _transform.get();
  if (!target) return;
  // The callback captures its own reference and flag instead of this object, so it can check that
  // the element still exists when the move ends.
  engine::Ref<engine::GameObject> hidden = target;
  const bool deactivate = _hideOnComplete;
  tween::LocalMove(target->transform(), _hiddenPos, HideTime).OnComplete([hidden, deactivate] {
    if (deactivate && hidden) hidden->SetActive(false);
  });
}

}  // namespace factory
