/*
 * Passes load, readiness and show calls to the SDK under the zone id and turns the SDK's global
 * callbacks into adapter reports. No ready state is kept here, so IsLoaded asks the SDK each time.
 * The ready, start and finish callbacks reach every placement zone, and Own picks out the one they
 * are meant for.
 */
#include "ads/mediation/engineads/EngineAdsPlacementZone.h"

#include <algorithm>
#include <cctype>

#include "sdk/engineads/Advertisement.h"

namespace ads::mediation::engineads {

using sdk::engineads::Advertisement;
using sdk::engineads::ShowResult;

engine::Connection EngineAdsPlacementZone::Listen() { return Advertisement::AddListener(this); }

bool EngineAdsPlacementZone::IsLoaded() { return Advertisement::IsReady(ZoneData().ZoneId); }

void EngineAdsPlacementZone::Load() { Advertisement::Load(ZoneData().ZoneId); }

void EngineAdsPlacementZone::ShowPlacement() {
  if (IsLoaded()) Advertisement::Show(ZoneData().ZoneId);
}

bool EngineAdsPlacementZone::Own(const std::string& placementId) const {
  const std::string& own = ZoneData().ZoneId;
  // Both ends are given, so the lengths must match too: "Video" equals "video" but not "video2".
  // The unsigned char parameters keep tolower within the values it accepts.
  return std::equal(placementId.begin(), placementId.end(), own.begin(), own.end(),
                    [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

void EngineAdsPlacementZone::OnEngineAdsReady(const std::string& placementId) {
  if (!Own(placementId)) return;
  _adapter->Loaded(&ZoneData(), adType_);
  Loaded();
}

void EngineAdsPlacementZone::OnEngineAdsDidError(const std::string&) {}

void EngineAdsPlacementZone::OnEngineAdsDidStart(const std::string& placementId) {
  if (Own(placementId)) _adapter->Showed(&ZoneData(), adType_);
}

void EngineAdsPlacementZone::OnEngineAdsDidFinish(const std::string& placementId, ShowResult showResult) {
  if (!Own(placementId)) return;
  // The reward goes out before the close; a rewarded view with another result gives only the
  // close.
  if (adType_ == AdType::Rewarded && showResult == ShowResult::Finished) _adapter->RewardReceived(&ZoneData(), "");
  _adapter->Closed(&ZoneData(), adType_);
}

}  // namespace ads::mediation::engineads
