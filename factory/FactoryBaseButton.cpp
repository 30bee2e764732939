/*
 * Keeps a choose button's lock marker in step with availability and lets presses through only
 * while the button is available. Phase changes and the unlock-all event refresh the marker, but a
 * press asks IsAvailable itself and does not go by the marker.
 */
#include "factory/FactoryBaseButton.h"

#include "core/IContentService.h"
#include "di/Container.h"
#include "factory/FactoryGameConroller.h"

namespace factory {

void FactoryBaseButton::Inject(di::Container& c) {
  PushedButton::Inject(c);
  _contentService = c.TryResolve<core::IContentService>();
}

void FactoryBaseButton::OnEnable() {
  PushedButton::OnEnable();
  _phaseChange = FactoryGameConroller::OnChangeGamePhase().Subscribe([this](FactoryGamePhase) { Refresh(); });
  // Needs Inject to have run first; without a content service the unlock-all refresh is left out.
  if (_contentService) _unlockAll = _contentService->OnUnlockAll().Subscribe([this] { Refresh(); });
}

void FactoryBaseButton::OnDisable() {
  PushedButton::OnDisable();
  _phaseChange.Disconnect();
  _unlockAll.Disconnect();
}

void FactoryBaseButton::Start() { Refresh(); }

void FactoryBaseButton::Refresh() {
  if (engine::GameObject* lock = lockObject.get()) lock->SetActive(!IsAvailable());
}

void FactoryBaseButton::Presed() {
  if (!IsAvailable()) return;
  PushedButton::Presed();
  Choose();
}

void FactoryBaseButton::Released() {
  if (IsAvailable()) PushedButton::Released();
}

}  // namespace factory
