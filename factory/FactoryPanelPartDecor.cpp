/*
 * Drives a decor piece from its slot to the cake: a release either finds the cake and marks the
 * piece as placed, or destroys it. _onPlace divides its two lives: before placing, presses and
 * releases play sounds and the fragment hears of a release; afterwards a tap removes the piece.
 * The panel, reached through the fragment, is told of placing and removal.
 */
#include "factory/FactoryPanelPartDecor.h"

#include "core/IContentService.h"
#include "di/Container.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePanelDecor.h"
#include "factory/FactoryGamePanelDecorFragment.h"
#include "factory/FactoryGamePhaseBehavior.h"
#include "physics/Collider.h"
#include "tween/Shortcuts.h"
#include "ui/SoundManager.h"

namespace factory {

void FactoryPanelPartDecor::Inject(di::Container& c) {
  FactoryBasePanelParts::Inject(c);
  _soundManager = c.TryResolve<ui::SoundManager>();
  _contentService = c.TryResolve<core::IContentService>();
  _decorsConfig = c.TryResolve<DecorsConfigHolder>();
}

void FactoryPanelPartDecor::OnEnable() {
  FactoryBasePanelParts::OnEnable();
  // Copies made without injection (order previews) never show as locked.
  if (!_contentService)
    if (auto* lock = _lockObject.get()) lock->SetActive(false);
}

void FactoryPanelPartDecor::OnDisable() {
  FactoryBasePanelParts::OnDisable();
  _phaseChange.Disconnect();
  _unlockAll.Disconnect();
}

void FactoryPanelPartDecor::Start() {
  if (_contentService) {
    RefreshState();
    _unlockAll = _contentService->OnUnlockAll().Subscribe([this] { RefreshState(); });
  }
  // Taken before the part is scaled for a drag; GoToOriginPosStart shrinks back to this size.
  if (auto* scaled = _scaledTransform.get()) _startScale = scaled->transform().localScale();
  _phaseChange = FactoryGameConroller::OnChangeGamePhase().Subscribe([this](FactoryGamePhase p) { DisableDecor(p); });
}

void FactoryPanelPartDecor::SetDecorFragment(FactoryGamePanelDecorFragment* decorFragment) {
  _decorFragment = decorFragment;
}

bool FactoryPanelPartDecor::IsAvailable() const { return !_decorsConfig || !_decorsConfig->locked(_decorId); }

void FactoryPanelPartDecor::RefreshState() {
  if (auto* lock = _lockObject.get()) lock->SetActive(!IsAvailable());
  SetColliderState(true);
}

// Dropping the subscription makes this react to the first phase change alone. The argument is
// unused, so EndDrag can simply pass the piece's own phase.
void FactoryPanelPartDecor::DisableDecor(FactoryGamePhase) {
  _phaseChange.Disconnect();
  SetColliderState(false);
}

void FactoryPanelPartDecor::StartDrag() {
  FactoryBasePanelParts::StartDrag();
  if (auto* scaled = _scaledTransform.get()) tween::Scale(scaled->transform(), 1.0f, ScaleTime);
  if (!_onPlace) PlaySfx(PressedSound);
}

// A tap counts only on a placed piece while its phase works. The panel is told before Destroy, so
// its handlers still receive a live piece.
void FactoryPanelPartDecor::Action() {
  if (!_onPlace || !PhaseWorks()) return;
  // The decor phase takes it off; until it exists the panel's event carries the hand-off.
  if (auto* panel = Panel()) panel->RaiseRemoveDecor(*this);
  engine::Destroy(&gameObject());
  if (auto* fragment = _decorFragment.get()) fragment->UsedDecor();
}

// A placed piece skips all of this, the base handling included, so taps on the cake do not report
// a release to the fragment.
void FactoryPanelPartDecor::Released() {
  if (_onPlace) return;
  PlaySfx(ReleasedSound);
  if (auto* fragment = _decorFragment.get()) fragment->ReleasedDecor();
  FactoryBasePanelParts::Released();
}

// Dragging is switched off before the search and is not needed again: the piece ends up either
// placed or destroyed.
void FactoryPanelPartDecor::EndDrag() {
  SetDragEnabled(false);
  if (FindTarget()) return;
  // A piece never goes back to its slot: off the cake it is gone.
  DisableDecor(_gamePhase);
  engine::Destroy(&gameObject());
}

// The phase is tested first, so outside a working decor phase the base search does not run and
// EndDrag destroys the piece.
bool FactoryPanelPartDecor::FindTarget() { return PhaseWorks() && FactoryBasePanelParts::FindTarget(); }

void FactoryPanelPartDecor::OnTargetPlace(FactoryCake&) {
  for (auto& off : _onPlaceOffObjects)
    if (auto* go = off.get()) go->SetActive(false);
  _onPlace = true;
  // Touchable for a tap, but no longer draggable: the drag item stays off.
  SetColliderState(true);
  // Tap detection on the cake uses its own box size, separate from the one used in the slot.
  if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetSize(_onPlaceColliderSize);
  if (auto* panel = Panel()) panel->RaiseUsedDecor(*this);
}

void FactoryPanelPartDecor::GoToOriginPosStart() {
  if (auto* scaled = _scaledTransform.get()) tween::Scale(scaled->transform(), _startScale, ScaleTime);
}

// Being current is not enough: the phase must also match the piece's own and report that it is
// working.
bool FactoryPanelPartDecor::PhaseWorks() const {
  FactoryGameConroller* controller = FactoryGameConroller::Instance();
  FactoryGamePhaseBehavior* phase = controller ? controller->CurrentPhase() : nullptr;
  return phase && phase->Phase() == _gamePhase && phase->IsWorking();
}

// Null while no fragment is set, so callers test the result before raising events.
FactoryGamePanelDecor* FactoryPanelPartDecor::Panel() const {
  FactoryGamePanelDecorFragment* fragment = _decorFragment.get();
  return fragment ? fragment->_panel.get() : nullptr;
}

void FactoryPanelPartDecor::PlaySfx(const char* key) {
  if (auto* sounds = _soundManager.get()) sounds->PlaySfx(key);
}

}  // namespace factory
