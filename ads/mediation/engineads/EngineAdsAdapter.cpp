/*
 * Starts the EngineAds SDK from the remote mediation data and tracks which banner zones still wait
 * for an answer to their load. Init passes the banner position and the consent answer first and
 * starts the SDK last. Banner zones mark themselves here when they ask for a banner and are
 * unmarked from the callbacks; the mutex guards that list between the two. Register ties class
 * names to the adapter and its zones.
 */
#include "ads/mediation/engineads/EngineAdsAdapter.h"

#include <algorithm>

#include "ads/mediation/AdaptersData.h"
#include "ads/mediation/MediationController.h"
#include "ads/mediation/MediationSettings.h"
#include "ads/mediation/engineads/EngineAdsBannerZone.h"
#include "ads/mediation/engineads/EngineAdsInterstitialZone.h"
#include "ads/mediation/engineads/EngineAdsRewardZone.h"
#include "engine/GameObject.h"
#include "sdk/engineads/Advertisement.h"
#include "sdk/engineads/Banner.h"

namespace ads::mediation::engineads {

using sdk::engineads::Advertisement;

void EngineAdsAdapter::Init() {
  AbstractMediationNetworkAdapter::Init();
  auto data = _plexaDataHolder->MediationData();
  if (!data || !data->AdaptersData || !data->AdaptersData->EngineAdsAdapterData) return;
  const auto& appId = data->AdaptersData->EngineAdsAdapterData->AppId;
  // An unset id and an empty one end Init the same way, before the position and consent calls.
  if (!appId || appId->empty()) return;
  sdk::engineads::Banner::SetPosition(GetBannerPosition(MediationSettings::BannerPosition));
  sdk::engineads::MetaData gdpr("gdpr");
  // Consent goes in as text and before Initialize, so the SDK already has the answer when it
  // starts.
  gdpr.Set("consent", _askForConsent->ConsentResult() ? "True" : "False");
  Advertisement::SetMetaData(gdpr);
  Advertisement::Initialize(*appId, _mediationController->IsTestMode(), true);
}

sdk::engineads::BannerPosition EngineAdsAdapter::GetBannerPosition(ads::BannerPosition position) {
  return position == ads::BannerPosition::Top ? sdk::engineads::BannerPosition::TOP_CENTER
                                              : sdk::engineads::BannerPosition::BOTTOM_CENTER;
}

bool EngineAdsAdapter::IsAnyBannerLoadStarted() const {
  std::lock_guard lock(loadStartedMutex_);
  return !_loadStartedBanners.empty();
}

void EngineAdsAdapter::ChangeBannerLoadStatus(const EngineAdsBannerZone* zone, bool status) {
  std::lock_guard lock(loadStartedMutex_);
  // The search keeps a zone in the list at most once, so one false undoes any number of trues, and
  // a false for an absent zone changes nothing.
  auto it = std::find(_loadStartedBanners.begin(), _loadStartedBanners.end(), zone);
  if (status && it == _loadStartedBanners.end()) _loadStartedBanners.push_back(zone);
  if (!status && it != _loadStartedBanners.end()) _loadStartedBanners.erase(it);
}

void EngineAdsAdapter::Register() {
  const std::string ns = "PLEXA.Mediation.Adapters.EngineAds.";
  AdaptersData::RegisterAdapter<EngineAdsAdapter>(ns + "EngineAdsAdapter");
  AdaptersData::RegisterZone<EngineAdsBannerZone, EngineAdsAdapter>(ns + "EngineAdsBannerZone");
  AdaptersData::RegisterZone<EngineAdsInterstitialZone, EngineAdsAdapter>(ns + "EngineAdsInterstitialZone");
  AdaptersData::RegisterZone<EngineAdsRewardZone, EngineAdsAdapter>(ns + "EngineAdsRewardZone");
}

}  // namespace ads::mediation::engineads
