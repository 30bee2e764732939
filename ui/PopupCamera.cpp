/*
 * Controls what surrounds the popups: the fading dimmer, the blocking collider, the camera
 * object's active flag and the app-wide input block. ShowDummy and HideDummy share one tween
 * handle, so each kills a fade still playing before it starts its own.
 */
#include "ui/PopupCamera.h"

#include "core/InputBlockManager.h"
#include "engine/GameObject.h"
#include "physics/Collider.h"
#include "ui/UniversalSprite.h"

namespace ui {

bool PopupCamera::InputEnabled() const { return core::InputBlockManager::IsInputEnabled(); }

void PopupCamera::InputEnabled(bool value) { core::InputBlockManager::SetInputState(this, value); }

bool PopupCamera::BlockColliderEnabled() const {
  engine::Collider* c = dummyCollider.get();
  return c && c->enabled();
}

void PopupCamera::BlockColliderEnabled(bool value) {
  if (engine::Collider* c = dummyCollider.get()) c->SetEnabled(value);
}

bool PopupCamera::CameraEnabled() const { return gameObject().activeSelf(); }

void PopupCamera::CameraEnabled(bool value) { gameObject().SetActive(value); }

void PopupCamera::ShowDummy() {
  if (dummyTween.IsPlaying()) dummyTween.Kill();
  dummyTween = {};
  BlockColliderEnabled(true);
  UniversalSprite* sprite = dummySprite.get();
  // A camera without a dimmer sprite still blocks, because the collider was turned on first.
  if (!sprite) return;
  dummyTween = sprite->SetAlpha(dummyAlpha, dummyShowTime);
  if (dummyTween) dummyTween.OnComplete([this] { dummyTween = {}; });
}

void PopupCamera::HideDummy(bool blockColliderEnabled) {
  if (dummyTween.IsPlaying()) dummyTween.Kill();
  dummyTween = {};
  UniversalSprite* sprite = dummySprite.get();
  if (sprite) dummyTween = sprite->SetAlpha(0, dummyHideTime);
  // With no sprite or no fade there is no completion to wait for, so the collider is set now.
  if (!dummyTween) {
    BlockColliderEnabled(blockColliderEnabled);
    return;
  }
  dummyTween.OnComplete([this, blockColliderEnabled] {
    dummyTween = {};
    BlockColliderEnabled(blockColliderEnabled);
  });
}

}  // namespace ui
