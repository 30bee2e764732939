/*
 * Starts the IronSource SDK for interstitials and rewarded videos, relays app pauses to it and
 * registers the two zone classes. The zones load and show by instance id through the same agent,
 * so Init has to run before they ask for an ad.
 */
#include "ads/mediation/ironsource/IronSourceAdapter.h"

#include "ads/mediation/AdaptersData.h"
#include "ads/mediation/ironsource/IronSourceInterstitialZone.h"
#include "ads/mediation/ironsource/IronSourceRewardZone.h"
#include "engine/GameObject.h"
#include "sdk/ironsource/IronSource.h"

namespace ads::mediation::ironsource {

using sdk::ironsource::IronSource;
using sdk::ironsource::IronSourceAdUnits;

void IronSourceAdapter::Init() {
  AbstractMediationNetworkAdapter::Init();
  IronSource::Agent().validateIntegration();
  std::string appKey;
  // The test stops at the first null link, so AppId is read only when the data and both levels
  // below it are there.
  if (auto data = _plexaDataHolder->MediationData();
      data && data->AdaptersData && data->AdaptersData->IronSourceAdapterData)
    appKey = data->AdaptersData->IronSourceAdapterData->AppId.value_or("");
  // Only the listed ad units are started, so a banner zone would need its unit added here.
  IronSource::Agent().initISDemandOnly(appKey, {IronSourceAdUnits::INTERSTITIAL, IronSourceAdUnits::REWARDED_VIDEO});
}

void IronSourceAdapter::OnApplicationPause(bool paused) { IronSource::Agent().onApplicationPause(paused); }

sdk::ironsource::IronSourceBannerPosition IronSourceAdapter::GetBannerPosition(ads::BannerPosition position) {
  return position == ads::BannerPosition::Top ? sdk::ironsource::IronSourceBannerPosition::TOP
                                              : sdk::ironsource::IronSourceBannerPosition::BOTTOM;
}

void IronSourceAdapter::Register() {
  // The full strings are the keys the classes are registered under, so changing one changes the
  // name a lookup must use.
  const std::string ns = "PLEXA.Mediation.Adapters.IronSource.";
  AdaptersData::RegisterAdapter<IronSourceAdapter>(ns + "IronSourceAdapter");
  AdaptersData::RegisterZone<IronSourceInterstitialZone, IronSourceAdapter>(ns + "IronSourceInterstitialZone");
  AdaptersData::RegisterZone<IronSourceRewardZone, IronSourceAdapter>(ns + "IronSourceRewardZone");
}

}  // namespace ads::mediation::ironsource
