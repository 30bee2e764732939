/*
 * Keeps two banners apart: one that loads hidden in the cache and one on screen. Load fills the
 * cache and passes the SDK's events on to the adapter and to the zone's own loading state. Show
 * moves the cached banner into the screen slot, Hide destroys the shown one, and Pause only
 * switches its visibility. Show, Hide and Dispose empty a slot by exchange, so two calls cannot
 * take the same banner out of it.
 */
#include "ads/mediation/yandex/YandexBannerZone.h"

#include "ads/mediation/MediationSettings.h"
#include "core/DebugServiceTagConsts.h"
#include "engine/Math.h"

namespace ads::mediation::yandex {

using sdk::yandex::AdFailureEventArgs;
using sdk::yandex::AdSize;
using sdk::yandex::Banner;

// Show empties the cache but leaves the flag true, so both are tested: with one banner on screen
// and none cached, the answer is false.
bool YandexBannerZone::IsLoaded() { return _cachedBanner.load() != nullptr && _isLoaded.load(); }

std::shared_ptr<Banner> YandexBannerZone::ShowedBanner() const {
  auto held = _showedBanner.load();
  return held ? held->ad : nullptr;
}

void YandexBannerZone::Load() {
  if (ZoneData().ZoneId.empty()) {
    _debugService->Log(core::DebugServiceTagConsts::ADS, "YandexBanner zone id IsNullOrEmpty", engine::Color(1, 0, 0));
    return;
  }
  auto held = std::make_shared<Held>(
      Banner::Create(ZoneData().ZoneId, AdSize::BANNER_320x50, YandexAdapter::GetBannerPosition(MediationSettings::BannerPosition)));
  std::weak_ptr<YandexBannerZone> self = std::static_pointer_cast<YandexBannerZone>(shared_from_this());
  live_.Keep(held);
  // A strong pointer to held in a handler that held itself stores would keep the banner alive for
  // ever, so the handlers lock weak ones.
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
  held->Add(held->ad->OnAdFailedToLoad.Subscribe([self, own](const AdFailureEventArgs& args) {
    auto z = self.lock();
    auto h = own.lock();
    if (!z || !h) return;
    z->_isLoaded = false;
    z->SetLoadingInProgress(false);
    z->DisposeHeld(h);
    z->_adapter->FailedLoad(&z->ZoneData(), AdType::Banner, args.Message);
    z->FailedLoaded();
  }));
  held->Add(held->ad->OnAdOpened.Subscribe([self] {
    if (auto z = self.lock()) z->_adapter->Clicked(&z->ZoneData(), AdType::Banner);
  }));
  held->Add(held->ad->OnAdClosed.Subscribe([self] {
    if (auto z = self.lock()) z->_adapter->Closed(&z->ZoneData(), AdType::Banner);
  }));
  held->Add(held->ad->OnAdLeftApplication.Subscribe([] {}));
  // A banner still waiting in the cache goes with its handlers.
  if (auto old = _cachedBanner.exchange(held)) {
    live_.Drop(old);
    old->ad->Destroy();
  }
  // Reset before LoadAd, so that an answer arriving during that call is not overwritten.
  _isLoaded = false;
  SetLoadingInProgress(true);
  held->ad->LoadAd(_adapter->CreateAdRequest());
}

void YandexBannerZone::DisposeHeld(const std::shared_ptr<Held>& held) {
  live_.Drop(held);
  held->ad->Destroy();
  admob::ClearIfHeld(_cachedBanner, held);
}

// Only the waiting banner goes; the one on screen stays until Hide or the next Show.
void YandexBannerZone::Dispose() {
  _isLoaded = false;
  if (auto held = _cachedBanner.exchange(nullptr)) {
    live_.Drop(held);
    held->ad->Destroy();
  }
}

void YandexBannerZone::Show() {
  if (!IsLoaded()) return;
  auto held = _cachedBanner.exchange(nullptr);
  // The cache may have been emptied by another thread since the check above.
  if (!held) return;
  if (auto old = _showedBanner.exchange(held)) {
    live_.Drop(old);
    old->ad->Destroy();
  }
  held->ad->Show();
}

void YandexBannerZone::Hide() {
  auto held = _showedBanner.exchange(nullptr);
  if (!held) return;
  held->ad->Hide();
  live_.Drop(held);
  held->ad->Destroy();
}

void YandexBannerZone::Pause(bool status) {
  auto held = _showedBanner.load();
  if (!held) return;
  if (status) held->ad->Hide();
  else held->ad->Show();
}

}  // namespace ads::mediation::yandex
