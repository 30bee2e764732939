/*
 * Carries a strew jar from the panel to the cake and back. A drop sets _isShaking and starts a
 * routine that moves the jar over the cake, shakes it, reports the strew to the current phase and
 * sends the jar home, where the flag clears. Until then a refresh updates just the lock marker, so
 * a phase change or an unlock cannot make a moving jar touchable.
 */
#include "factory/FactoryPanelPartStrew.h"

#include "core/IContentService.h"
#include "di/Container.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGamePhaseStrew.h"
#include "factory/StrewsConfigHolder.h"
#include "media/ParticleSystem.h"
#include "tween/Shortcuts.h"
#include "ui/SoundKeyType.h"
#include "ui/SoundManager.h"

namespace factory {

namespace {

// Looked up afresh at each use, because the current phase can change while a shake is waiting.
FactoryGamePhaseStrew* StrewPhase() {
  FactoryGameConroller* controller = FactoryGameConroller::Instance();
  return controller ? controller->GetCurrentPhaseAs<FactoryGamePhaseStrew>() : nullptr;
}

}  // namespace

void FactoryPanelPartStrew::Inject(di::Container& c) {
  FactoryBasePanelParts::Inject(c);
  _soundManager = c.TryResolve<ui::SoundManager>();
  _contentService = c.TryResolve<core::IContentService>();
  _strewsConfig = c.TryResolve<StrewsConfigHolder>();
}

void FactoryPanelPartStrew::OnEnable() {
  FactoryBasePanelParts::OnEnable();
  _phaseChange = FactoryGameConroller::OnChangeGamePhase().Subscribe([this](FactoryGamePhase p) { ChangeGamePhase(p); });
}

void FactoryPanelPartStrew::OnDisable() {
  FactoryBasePanelParts::OnDisable();
  _phaseChange.Disconnect();
  _unlockAll.Disconnect();
}

void FactoryPanelPartStrew::Start() {
  RefreshState();
  if (_contentService) _unlockAll = _contentService->OnUnlockAll().Subscribe([this] { RefreshState(); });
}

bool FactoryPanelPartStrew::IsAvailable() const { return !_strewsConfig || !_strewsConfig->locked(_strewId); }

void FactoryPanelPartStrew::RefreshState() {
  if (auto* lock = _lockObject.get()) lock->SetActive(!IsAvailable());
  // A jar on its way back re-enables itself when it arrives.
  if (_isShaking) return;
  SetColliderState(true);
  SetDragEnabled(true);
}

// Turns the inner body and not the jar's own transform, which the move to the waypoint animates.
void FactoryPanelPartStrew::Tilt(float angle, float time) {
  if (auto* bank = _bank.get()) tween::LocalRotate(bank->transform(), {0, 0, angle}, time);
}

// A locked jar gets neither the base handling nor the tilt; EndDrag brings it back if it was
// moved.
void FactoryPanelPartStrew::StartDrag() {
  if (!IsAvailable()) return;
  FactoryBasePanelParts::StartDrag();
  Tilt(40, 0.2f);
}

void FactoryPanelPartStrew::EndDrag() {
  if (IsAvailable()) {
    FactoryBasePanelParts::EndDrag();
    return;
  }
  // The finger may have carried a locked jar: it goes back without looking for the cake.
  SetDragEnabled(false);
  GoToOriginPos();
}

void FactoryPanelPartStrew::OnTargetPlace(FactoryCake&) {
  // Set before the routine starts, so a refresh during the shake already finds it.
  _isShaking = true;
  StartRoutine(ChangeColorAnim());
}

void FactoryPanelPartStrew::GoToOriginPosStart() { Tilt(0, 0.2f); }

void FactoryPanelPartStrew::GoToOriginPosEnd() {
  FactoryBasePanelParts::GoToOriginPosEnd();
  // From here on refreshes may switch touch and drag back on.
  _isShaking = false;
}

engine::Routine FactoryPanelPartStrew::ChangeColorAnim() {
  FactoryGamePhaseStrew* phase = StrewPhase();
  // Without a strew phase or a waypoint the shake is skipped, but the jar still goes home, which
  // is what clears _isShaking.
  if (phase && phase->StrewBankWp()) {
    const engine::Vector3 wp = phase->StrewBankWp()->position();
    tween::Move(transform(), {wp.x, wp.y, transform().position().z}, 0.5f);
    Tilt(110, 0.5f);
    co_await engine::WaitForSeconds(0.5);

    // Four loops of 0.25 s fill the 1 s wait below: up, down, up, down. The even count leaves the
    // body at the height it started from.
    if (auto* bank = _bank.get()) tween::LocalMoveY(bank->transform(), 1, 0.25f).SetLoops(4, tween::LoopType::Yoyo);
    if (auto* particles = _particleSystem.get()) particles->Play();
    if (_soundManager) _soundManager->PlaySfx(ToppingSound);
    // The phase may have changed during the move.
    if (FactoryGamePhaseStrew* now = StrewPhase()) now->ChooseStrew(static_cast<int>(_strewId));
    co_await engine::WaitForSeconds(1);

    if (auto* particles = _particleSystem.get()) particles->Stop();
    if (_soundManager) _soundManager->StopSound(ui::SoundKeyType::key, ToppingSound, 0.2f);
    // Matches the 0.2 s given to StopSound, so the jar starts back 1.7 s after the drop.
    co_await engine::WaitForSeconds(0.2);
  }
  GoToOriginPos();
}

}  // namespace factory
