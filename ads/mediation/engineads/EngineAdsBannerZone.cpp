/*
 * Loads, shows and hides one placement through the SDK's shared banner. Load marks the zone in the
 * adapter, and either callback unmarks it, clears the loading flag and reports to the adapter
 * before the zone's own notice. While a mark stands, Load on a zone of the same adapter returns at
 * once.
 */
#include "ads/mediation/engineads/EngineAdsBannerZone.h"

#include <memory>

#include "sdk/engineads/Banner.h"

namespace ads::mediation::engineads {

using sdk::engineads::Banner;

void EngineAdsBannerZone::Load() {
  if (_adapter->IsAnyBannerLoadStarted()) return;
  _isLoaded = false;
  SetLoadingInProgress(true);
  // Marked before the request, so a callback that comes at once finds the mark to remove.
  _adapter->ChangeBannerLoadStatus(this, true);
  // Weak, so a callback that outlives the zone does nothing; shared_from_this needs the zone to be
  // owned by a shared_ptr already.
  std::weak_ptr<EngineAdsBannerZone> self = std::static_pointer_cast<EngineAdsBannerZone>(shared_from_this());
  sdk::engineads::BannerLoadOptions options;
  options.loadCallback = [self] {
    if (auto z = self.lock()) z->BannerLoadHandler();
  };
  options.errorCallback = [self](const std::string& message) {
    if (auto z = self.lock()) z->BannerLoadFailHandler(message);
  };
  Banner::Load(ZoneData().ZoneId, std::move(options));
}

void EngineAdsBannerZone::BannerLoadHandler() {
  _adapter->ChangeBannerLoadStatus(this, false);
  SetLoadingInProgress(false);
  _isLoaded = true;
  _adapter->Loaded(&ZoneData(), AdType::Banner);
  Loaded();
}

void EngineAdsBannerZone::BannerLoadFailHandler(const std::string& message) {
  _adapter->ChangeBannerLoadStatus(this, false);
  _isLoaded = false;
  SetLoadingInProgress(false);
  _adapter->FailedLoad(&ZoneData(), AdType::Banner, message);
  FailedLoaded();
  Banner::Hide(true);
}

void EngineAdsBannerZone::Show() {
  if (_isLoaded) Banner::Show(ZoneData().ZoneId);
}

void EngineAdsBannerZone::Hide() { Banner::Hide(true); }

void EngineAdsBannerZone::Pause(bool status) {
  // Passing false hides the banner without destroying it, so the other branch can bring it back.
  if (status)
    Banner::Hide(false);
  else
    Banner::Show(ZoneData().ZoneId);
}

}  // namespace ads::mediation::engineads
