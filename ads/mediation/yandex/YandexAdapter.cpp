/*
 * Passes the consent answer to the Yandex SDK and registers the adapter and its three zones.
 * Registration hands over makers instead of objects: ZoneMaker gives one for each zone class, and
 * the container, adapter and zone record arrive when the maker is called.
 */
#include "ads/mediation/yandex/YandexAdapter.h"

#include "ads/mediation/AdaptersData.h"
#include "ads/mediation/yandex/YandexBannerZone.h"
#include "ads/mediation/yandex/YandexInterstitialZone.h"
#include "ads/mediation/yandex/YandexRewardZone.h"
#include "engine/GameObject.h"
#include "sdk/yandex/MobileAds.h"

namespace ads::mediation::yandex {
namespace {

template <class Zone>
AdaptersData::ZoneMaker ZoneMaker() {
  return [](di::Container& c, AbstractMediationNetworkAdapter& adapter, const plexa::MediationZoneData& record) {
    // The cast is unchecked, so these makers may be given only a YandexAdapter.
    auto zone = std::make_shared<Zone>(static_cast<YandexAdapter&>(adapter), record);
    // Injection follows construction, so a zone's constructor cannot rely on injected members.
    zone->Inject(c);
    return std::shared_ptr<IAdsZone>(zone);
  };
}

}  // namespace

void YandexAdapter::Init() {
  AbstractMediationNetworkAdapter::Init();
  sdk::yandex::MobileAds::SetUserConsent(_askForConsent->ConsentResult());
}

sdk::yandex::AdPosition YandexAdapter::GetBannerPosition(ads::BannerPosition position) {
  return position == ads::BannerPosition::Top ? sdk::yandex::AdPosition::TopCenter : sdk::yandex::AdPosition::BottomCenter;
}

void YandexAdapter::Register() {
  const std::string ns = "PLEXA.Mediation.Adapters.Yandex.";
  // The maker adds the adapter to the game object it is given, so registering alone creates no
  // adapter.
  AdaptersData::RegisterAdapter(ns + "YandexAdapter",
                                [](engine::GameObject& go) -> AbstractMediationNetworkAdapter* { return go.AddComponent<YandexAdapter>(); });
  AdaptersData::RegisterZone(ns + "YandexBannerZone", ZoneMaker<YandexBannerZone>());
  AdaptersData::RegisterZone(ns + "YandexInterstitialZone", ZoneMaker<YandexInterstitialZone>());
  AdaptersData::RegisterZone(ns + "YandexRewardZone", ZoneMaker<YandexRewardZone>());
}

}  // namespace ads::mediation::yandex
