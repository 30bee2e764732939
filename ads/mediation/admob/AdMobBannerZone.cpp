/*
 * Runs a banner placement with two slots, one for the view being loaded or waiting and one for the
 * view on screen. Load creates a view, connects its handlers and puts it in the cached slot; Show
 * moves it to the other slot, and Hide destroys it there. The SDK's events are passed on twice, to
 * the adapter for reporting and to the zone's own load events, which a waterfall hears.
 */
#include "ads/mediation/admob/AdMobBannerZone.h"

#include "ads/mediation/MediationSettings.h"
#include "core/DebugServiceTagConsts.h"
#include "core/DeviceInfo.h"
#include "engine/Math.h"

namespace ads::mediation::admob {

using sdk::admob::AdError;
using sdk::admob::BannerView;

AdMobBannerZone::AdMobBannerZone(AdMobAdapter& adapter, const plexa::MediationZoneData& zoneData)
    : AbstractAdsZone(adapter, zoneData, AdType::Banner),
      _adSize(core::DeviceInfo::DeviceType() == core::DeviceType::tablet ? sdk::admob::AdSize::Leaderboard
                                                                          : sdk::admob::AdSize::Banner) {}

// Both parts are needed: the slot is filled as soon as loading starts, and the flag stays true
// after Show has emptied the slot.
bool AdMobBannerZone::IsLoaded() { return _cachedBanner.load() != nullptr && _isLoaded.load(); }

std::shared_ptr<BannerView> AdMobBannerZone::ShowedView() const {
  auto held = _showedBanner.load();
  return held ? held->ad : nullptr;
}

void AdMobBannerZone::Load() {
  // An empty id ends here without a failure event, so a waterfall moves on from this zone only by
  // its time-out.
  if (ZoneData().ZoneId.empty()) {
    _debugService->Log(core::DebugServiceTagConsts::ADS, "AdMobBanner zone id IsNullOrEmpty", engine::Color(1, 0, 0));
    return;
  }
  auto held = std::make_shared<Held>(BannerView::Create(ZoneData().ZoneId, _adSize,
                                                        AdMobAdapter::GetBannerPosition(MediationSettings::BannerPosition)));
  std::weak_ptr<AdMobBannerZone> self = std::static_pointer_cast<AdMobBannerZone>(shared_from_this());
  live_.Keep(held);
  // The handlers belong to the ad this object holds; a strong reference in them would make a cycle
  // and keep the ad alive.
  std::weak_ptr<Held> own = held;
  held->Add(held->ad->OnAdLoaded.Subscribe([self, own] {
    auto z = self.lock();
    auto h = own.lock();
    if (!z || !h) return;
    h->ad->Hide();  // a cached banner stays hidden until shown
    z->SetLoadingInProgress(false);
    z->_isLoaded = true;
    z->_adapter->Loaded(&z->ZoneData(), AdType::Banner);
    z->Loaded();
  }));
  held->Add(held->ad->OnAdFailedToLoad.Subscribe([self, own](const AdError& error) {
    auto z = self.lock();
    auto h = own.lock();
    if (!z || !h) return;
    z->_isLoaded = false;
    z->SetLoadingInProgress(false);
    // The failed view is destroyed before the failure is announced, so a listener does not meet it
    // as a cached banner.
    z->DisposeHeld(h);
    z->_adapter->FailedLoad(&z->ZoneData(), AdType::Banner, error.Message);
    z->FailedLoaded();
  }));
  held->Add(held->ad->OnAdOpening.Subscribe([self] {
    if (auto z = self.lock()) z->_adapter->Clicked(&z->ZoneData(), AdType::Banner);
  }));
  held->Add(held->ad->OnAdClosed.Subscribe([self] {
    if (auto z = self.lock()) z->_adapter->Closed(&z->ZoneData(), AdType::Banner);
  }));
  held->Add(held->ad->OnAdLeavingApplication.Subscribe([] {}));
  // The slot and both flags are set before LoadAd, so an answer that comes at once is not
  // overwritten by them.
  _cachedBanner.store(held);
  _isLoaded = false;
  SetLoadingInProgress(true);
  held->ad->LoadAd(_adapter->CreateAdRequest());
}

void AdMobBannerZone::DisposeHeld(const std::shared_ptr<Held>& held) {
  live_.Drop(held);
  held->ad->Destroy();
  ClearIfHeld(_cachedBanner, held);
}

void AdMobBannerZone::Dispose() {
  _isLoaded = false;
  if (auto held = _cachedBanner.exchange(nullptr)) {
    live_.Drop(held);
    held->ad->Destroy();
  }
}

void AdMobBannerZone::Show() {
  if (!IsLoaded()) return;
  auto held = _cachedBanner.exchange(nullptr);
  // Dispose may have emptied the slot since the check above.
  if (!held) return;
  _showedBanner.store(held);
  held->ad->Show();
  _adapter->Showed(&ZoneData(), AdType::Banner);
}

void AdMobBannerZone::Hide() {
  auto held = _showedBanner.exchange(nullptr);
  if (!held) return;
  held->ad->Hide();
  live_.Drop(held);
  held->ad->Destroy();
}

// Unlike Hide, this keeps the view in its slot, so Pause(false) can bring the same banner back.
void AdMobBannerZone::Pause(bool status) {
  auto held = _showedBanner.load();
  if (!held) return;
  if (status) held->ad->Hide();
  else held->ad->Show();
}

}  // namespace ads::mediation::admob
