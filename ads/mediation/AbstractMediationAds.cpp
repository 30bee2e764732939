/*
 * Finds a ready zone by a fresh scan on each call, and builds the settings and then the waterfall
 * on first use, so Inject must run before the first Tick or starting Load.
 */
#include "ads/mediation/AbstractMediationAds.h"

#include "ads/mediation/MediationSettings.h"

namespace ads::mediation {

AbstractMediationAds::AbstractMediationAds(std::vector<std::shared_ptr<IAdsZone>> zones, float timeout, AdType adType)
    : _zones(std::move(zones)), _adType(adType), _timeout(timeout) {}

bool AbstractMediationAds::IsAvailable() const { return GetAdsZone() != nullptr; }

IAdsZone* AbstractMediationAds::GetAdsZone() const {
  // With zone 0 empty and zones 1 and 2 loaded, zone 1 is returned.
  for (const auto& zone : _zones)
    if (zone->IsLoaded()) return zone.get();
  return nullptr;
}

const MediationWaterfallSettings& AbstractMediationAds::WaterfallSettings() {
  if (!_waterfallSettings) _waterfallSettings = MediationSettings::WaterfallsSettings(_adType);
  return *_waterfallSettings;
}

MediationWaterfall& AbstractMediationAds::Waterfall() {
  if (!_waterfall) {
    _waterfall = std::make_unique<MediationWaterfall>(_zones, _adType, _timeout, WaterfallSettings());
    _waterfall->Inject(*_diContainer);
  }
  return *_waterfall;
}

void AbstractMediationAds::Load(bool isManual) {
  // With caching off, Load(false) ends here without building the waterfall, while Load(true)
  // starts it anyway.
  if (isManual || WaterfallSettings().AutoCacheEnabled) Waterfall().StartWaterfall();
}

void AbstractMediationAds::Tick() { Waterfall().Tick(); }

}  // namespace ads::mediation
