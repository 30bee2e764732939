/*
 * Runs an interstitial placement around one ad object at a time in the slot. Load creates the
 * object, connects its handlers and requests the ad; Show displays it, and a failed load or a
 * close destroys it. Handlers hold the zone weakly and do nothing once it is gone.
 */
#include "ads/mediation/admob/AdMobInterstitialZone.h"

#include "core/DebugServiceTagConsts.h"
#include "engine/Math.h"

namespace ads::mediation::admob {

using sdk::admob::AdError;
using sdk::admob::InterstitialAd;

bool AdMobInterstitialZone::IsLoaded() {
  auto held = _interstitial.load();
  // Readiness is asked of the SDK object itself, so an ad still loading counts as not loaded
  // although the slot is filled.
  return held && held->ad->IsLoaded();
}

void AdMobInterstitialZone::Load() {
  if (ZoneData().ZoneId.empty()) {
    _debugService->Log(core::DebugServiceTagConsts::ADS, "AdMobIntestitial zone id IsNullOrEmpty", engine::Color(1, 0, 0));
    return;
  }
  auto held = std::make_shared<Held>(InterstitialAd::Create(ZoneData().ZoneId));
  std::weak_ptr<AdMobInterstitialZone> self = std::static_pointer_cast<AdMobInterstitialZone>(shared_from_this());
  live_.Keep(held);
  std::weak_ptr<Held> own = held;
  held->Add(held->ad->OnAdLoaded.Subscribe([self] {
    auto z = self.lock();
    if (!z) return;
    z->SetLoadingInProgress(false);
    z->_adapter->Loaded(&z->ZoneData(), AdType::Interstitial);
    z->Loaded();
  }));
  held->Add(held->ad->OnAdFailedToLoad.Subscribe([self, own](const AdError& error) {
    auto z = self.lock();
    auto h = own.lock();
    if (!z || !h) return;
    z->SetLoadingInProgress(false);
    z->DisposeHeld(h);
    z->_adapter->FailedLoad(&z->ZoneData(), AdType::Interstitial, error.Message);
    z->FailedLoaded();
  }));
  held->Add(held->ad->OnAdOpening.Subscribe([self] {
    // The showing is reported from the SDK's opening event, not from Show, so a call that displays
    // nothing reports nothing.
    if (auto z = self.lock()) z->_adapter->Showed(&z->ZoneData(), AdType::Interstitial);
  }));
  held->Add(held->ad->OnAdClosed.Subscribe([self, own] {
    auto z = self.lock();
    auto h = own.lock();
    if (!z || !h) return;
    z->DisposeHeld(h);  // the object goes before the close is told
    z->_adapter->Closed(&z->ZoneData(), AdType::Interstitial);
  }));
  held->Add(held->ad->OnAdLeavingApplication.Subscribe([] {}));
  // Stored before LoadAd, so a listener told of an immediate load finds the ad through IsLoaded.
  _interstitial.store(held);
  SetLoadingInProgress(true);
  held->ad->LoadAd(_adapter->CreateAdRequest());
}

void AdMobInterstitialZone::DisposeHeld(const std::shared_ptr<Held>& held) {
  live_.Drop(held);
  held->ad->Destroy();
  ClearIfHeld(_interstitial, held);
}

void AdMobInterstitialZone::Dispose() {
  // Taking the object out of the slot first means that a second Dispose finds nothing to destroy.
  if (auto held = _interstitial.exchange(nullptr)) {
    live_.Drop(held);
    held->ad->Destroy();
  }
}

void AdMobInterstitialZone::Show(const std::string&) {
  // The object stays in its slot while on screen; the close handler is what disposes of it.
  auto held = _interstitial.load();
  if (held && held->ad->IsLoaded()) held->ad->Show();
}

}  // namespace ads::mediation::admob
