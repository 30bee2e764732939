#include "core/AdsVersionElement.h"

#include "engine/GameObject.h"

namespace core {

void AdsVersionElement::OnEnable() {
  AbstractAnyVersionElement::OnEnable();
  // Refresh may have hidden the object, which already ran the disable hook.
  if (!isActiveAndEnabled()) return;
  _adsDisabled = _contentService->OnAdsDisabled().Subscribe([this] { Refresh(); });
}

void AdsVersionElement::OnDisable() { _adsDisabled.Disconnect(); }

void AdsVersionElement::Refresh() {
  gameObject().SetActive(!_contentService->IsUnlockAll() && _contentService->AdsEnabled());
}

}  // namespace core
