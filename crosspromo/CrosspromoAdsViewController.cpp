/*
 * Coordinates the promotion views on their shared canvas: it fits them to the screen orientation,
 * relays show and hide events, and routes the back key. The input block is recomputed from what
 * the views report, not counted, so a view must have updated its own state before it pushes an
 * event.
 */
#include "crosspromo/CrosspromoAdsViewController.h"

#include <algorithm>

#include "canvas/Canvas.h"
#include "core/DeviceInfo.h"
#include "core/InputBlockManager.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "crosspromo/CrosspromoBannerGroupView.h"
#include "crosspromo/CrosspromoIconGroupView.h"
#include "crosspromo/CrosspromoInterstitialGroupView.h"
#include "crosspromo/CrosspromoRewardGroupView.h"
#include "crosspromo/PlexaParentalControlView.h"

namespace plexa {

void CrosspromoAdsViewController::Inject(di::Container& c) { _deviceInfo = c.TryResolve<core::DeviceInfo>(); }

void CrosspromoAdsViewController::OnEnable() {
  if (_deviceInfo)
    _orientation = _deviceInfo->OnScreenOrientationChange().Subscribe([this](engine::ScreenOrientation) { ApplyOrientation(); });
  // Applied at once as well, since the screen may have turned while this object was disabled and
  // not subscribed.
  ApplyOrientation();
}

void CrosspromoAdsViewController::OnDisable() { _orientation = {}; }

void CrosspromoAdsViewController::ApplyOrientation() {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // Portrait and square screens use the reference size with its sides swapped, 1152 by 2048.
  if (auto* scaler = _canvasScaler.get())
    scaler->referenceResolution = w > h ? ReferenceResolution : engine::Vector2{ReferenceResolution.y, ReferenceResolution.x};
  const float ratio = h > 0 ? w / h : 1;
  for (const ScaledObject& o : _scaledObjects) {
    engine::GameObject* go = o._transform.get();
    if (!go) continue;
    engine::Transform* t = &go->transform();
    // Shrinks wide objects in portrait and never enlarges any. At 1152 by 2048 the ratio is
    // 0.5625, so a 2048-wide object with coefficient 1 gets 0.5625, while a 1024-wide one comes to
    // 1.125 and is held at 1. Landscape, or a width of zero or less, gives 1.
    const float s = ratio > 1 || o._pixelWidth <= 0 ? 1.0f : std::clamp(o._scaleCoef * 2048 * ratio / o._pixelWidth, 0.0f, 1.0f);
    t->SetLocalScale({s, s, s});
  }
}

bool CrosspromoAdsViewController::FullscreenShowed() const {
  auto up = [](const auto& ref) { return ref.get() && ref.get()->IsShowed(); };
  return up(_interstitialGroupView) || up(_rewardGroupView) || up(_iconGroupView);
}

void CrosspromoAdsViewController::RefreshState() {
  const auto* gate = _parentalControlView.get();
  const bool gateUp = gate && gate->gameObject().activeSelf();
  core::InputBlockManager::SetInputState(this, !(FullscreenShowed() || gateUp));
}

void CrosspromoAdsViewController::PushShowEvent(AdType adType, MediationNetwork network) {
  // The input block is updated before listeners run, so they already find it in its new state.
  RefreshState();
  _onShow.Raise(adType, network);
}

void CrosspromoAdsViewController::PushHideEvent(AdType adType, MediationNetwork network) {
  RefreshState();
  _onHide.Raise(adType, network);
}

void CrosspromoAdsViewController::ShowPlexaParentControl() {
  if (auto* gate = _parentalControlView.get()) gate->Show();
}

void CrosspromoAdsViewController::BackButtonClick() {
  // Swallowed while the view's back key is still disabled.
  if (auto* g = _iconGroupView.get(); g && g->IsShowed())
    g->BackButtonClick();
  else if (auto* r = _rewardGroupView.get(); r && r->IsShowed())
    r->BackButtonClick();
  else if (auto* i = _interstitialGroupView.get(); i && i->IsShowed())
    i->BackButtonClick();
}

}  // namespace plexa
