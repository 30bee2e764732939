/*
 * Loads one interstitial at a time into a slot and turns its SDK events into adapter reports. Load
 * creates the ad, subscribes to its events, puts it in the slot and only then requests it, so an
 * early answer finds everything in place. IsLoaded, Show and the public Dispose simply ask the
 * slot.
 */
#include "ads/mediation/yandex/YandexInterstitialZone.h"

#include "core/DebugServiceTagConsts.h"
#include "engine/Math.h"

namespace ads::mediation::yandex {

using sdk::yandex::AdFailureEventArgs;
using sdk::yandex::Interstitial;

bool YandexInterstitialZone::IsLoaded() { return _interstitial.Loaded(); }

void YandexInterstitialZone::Load() {
  if (ZoneData().ZoneId.empty()) {
    _debugService->Log(core::DebugServiceTagConsts::ADS, "YandexInterstitial zone id IsNullOrEmpty", engine::Color(1, 0, 0));
    return;
  }
  auto held = std::make_shared<Held>(Interstitial::Create(ZoneData().ZoneId));
  // The SDK may answer after the zone is gone; each reporting handler locks this weak pointer
  // first and does nothing when that fails.
  std::weak_ptr<YandexInterstitialZone> self = std::static_pointer_cast<YandexInterstitialZone>(shared_from_this());
  std::weak_ptr<Held> own = held;
  held->Add(held->ad->OnInterstitialLoaded.Subscribe([self] {
    auto z = self.lock();
    if (!z) return;
    z->SetLoadingInProgress(false);
    z->_adapter->Loaded(&z->ZoneData(), AdType::Interstitial);
    z->Loaded();
  }));
  held->Add(held->ad->OnInterstitialFailedToLoad.Subscribe([self](const AdFailureEventArgs& args) {
    auto z = self.lock();
    if (!z) return;
    z->SetLoadingInProgress(false);
    z->_adapter->FailedLoad(&z->ZoneData(), AdType::Interstitial, args.Message);
    z->FailedLoaded();
  }));
  // This one event gives both reports, Showed and then Closed, with the ad taken out of the slot
  // between them. The local h keeps the object alive while its own event is still running.
  held->Add(held->ad->OnInterstitialShown.Subscribe([self, own] {
    auto z = self.lock();
    auto h = own.lock();
    if (!z || !h) return;
    z->_adapter->Showed(&z->ZoneData(), AdType::Interstitial);
    z->_interstitial.Dispose(h);
    z->_adapter->Closed(&z->ZoneData(), AdType::Interstitial);
  }));
  held->Add(held->ad->OnInterstitialFailedToShow.Subscribe([self](const AdFailureEventArgs&) {
    if (auto z = self.lock()) z->_adapter->FailedShowed(&z->ZoneData(), AdType::Interstitial);
  }));
  // These events get empty handlers, since the close is already reported from the shown event.
  for (auto* quiet : {&held->ad->OnInterstitialOpened, &held->ad->OnInterstitialClosed, &held->ad->OnInterstitialLeftApplication,
                      &held->ad->OnInterstitialDismissed})
    held->Add(quiet->Subscribe([] {}));
  _interstitial.Replace(held);
  SetLoadingInProgress(true);
  held->ad->LoadAd(_adapter->CreateAdRequest());
}

void YandexInterstitialZone::Dispose() { _interstitial.Dispose(); }

void YandexInterstitialZone::Show(const std::string&) { _interstitial.Show(); }

}  // namespace ads::mediation::yandex
