/*
 * Lets a dye flask be dragged to the cake and runs its pour: a drop starts a routine that moves
 * and tilts the flask, plays the stream, hands the colour to the dough colour phase and sends the
 * flask back. The lock marker is refreshed on phase changes, on a full unlock and when the unlock
 * popup closes, through subscriptions made on enable and dropped on disable.
 */
#include "factory/FactoryPanelPartBoughDye.h"

#include "core/IContentService.h"
#include "di/Container.h"
#include "factory/ColorsConfigHolder.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePhaseDoughColor.h"
#include "kit/DragItem.h"
#include "media/ParticleSystem.h"
#include "tween/Shortcuts.h"
#include "ui/DragAndDropConsts.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace factory {

void FactoryPanelPartBoughDye::Inject(di::Container& c) {
  FactoryBasePanelParts::Inject(c);
  _soundManager = c.TryResolve<ui::SoundManager>();
  _contentService = c.TryResolve<core::IContentService>();
  _colorsConfig = c.TryResolve<ColorsConfigHolder>();
}

void FactoryPanelPartBoughDye::OnEnable() {
  FactoryBasePanelParts::OnEnable();
  _phaseChange = FactoryGameConroller::OnChangeGamePhase().Subscribe([this](FactoryGamePhase) { RefreshState(); });
  if (_contentService) _unlockAll = _contentService->OnUnlockAll().Subscribe([this] { RefreshState(); });
  if (ui::PopupManager* popups = _popupManager.get())
    _popupClose = popups->OnPopupClose().Subscribe([this](ui::PopupId id) {
      // Other popups, and an unlock popup closed without everything being unlocked, leave the
      // flask as it is.
      if (id == ui::PopupId::PopupUnlockContent && _contentService && _contentService->IsUnlockAll()) RefreshState();
    });
}

void FactoryPanelPartBoughDye::OnDisable() {
  FactoryBasePanelParts::OnDisable();
  _phaseChange.Disconnect();
  _unlockAll.Disconnect();
  _popupClose.Disconnect();
}

bool FactoryPanelPartBoughDye::IsAvailable() const { return !_colorsConfig || !_colorsConfig->locked(_colorId); }

void FactoryPanelPartBoughDye::RefreshState() {
  if (engine::GameObject* lock = _lockObject.get()) lock->SetActive(!IsAvailable());
  SetColliderState(true);
}

void FactoryPanelPartBoughDye::StartDrag() {
  if (!IsAvailable()) {
    // The press is cancelled at once: the flask stays where it is.
    if (kit::DragItem* drag = _dragItem.get()) drag->CancelDrag();
    return;
  }
  FactoryBasePanelParts::StartDrag();
  tween::LocalRotate(transform(), {0, 0, 40}, 0.2f);
}

// Undoes either tilt, the 40 degrees of the drag or the 110 of the pour.
void FactoryPanelPartBoughDye::GoToOriginPosStart() { tween::LocalRotate(transform(), {0, 0, 0}, 0.2f); }

// Availability is tested again at the drop, so a locked flask that gets this far goes back without
// pouring.
void FactoryPanelPartBoughDye::OnTargetPlace(FactoryCake&) {
  if (IsAvailable())
    StartRoutine(ChangeColorAnim());
  else
    GoToOriginPos();
}

engine::Routine FactoryPanelPartBoughDye::ChangeColorAnim() {
  auto* controller = FactoryGameConroller::Instance();
  auto* phase = controller ? controller->GetCurrentPhaseAs<FactoryGamePhaseDoughColor>() : nullptr;
  // Dropped while the phase is leaving: its panel is going away with the flask.
  if (!phase || phase->State() != FactoryGamePhaseState::Working) co_return;
  // The phase can end during the waits below, so it is kept as a reference and tested again before
  // the colour is applied.
  engine::Ref<FactoryGamePhaseDoughColor> pouring = phase;
  if (engine::Transform* wp = phase->DyeFlaskWp()) {
    const engine::Vector3 p = wp->position();
    // Only x and y follow the waypoint; the flask keeps its own depth.
    tween::Move(transform(), {p.x, p.y, transform().position().z}, 0.5f);
  }
  tween::LocalRotate(transform(), {0, 0, 110}, 0.5f);
  // Matches the 0.5 s move and tilt, so the stream starts once the flask is in position.
  co_await engine::WaitForSeconds(0.5);

  if (engine::ParticleSystem* stream = _particleSystem.get()) stream->Play();
  if (_soundManager) _soundManager->PlaySfx(PourSound);
  if (pouring) pouring->ChangeColor(static_cast<int>(_colorId));
  co_await engine::WaitForSeconds(1);

  if (engine::ParticleSystem* stream = _particleSystem.get()) stream->Stop();
  if (_soundManager) _soundManager->StopSound(ui::SoundKeyType::key, PourSound, 0.2f);
  // Matches the 0.2 s given to StopSound. The flask starts back 0.5 + 1 + 0.2 = 1.7 s after the
  // drop.
  co_await engine::WaitForSeconds(0.2);
  GoToOriginPos();
}

}  // namespace factory
