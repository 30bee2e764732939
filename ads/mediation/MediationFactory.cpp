/*
 * Turns the remote mediation data into live objects in two stages. CreateAdapters fills a
 * dictionary with one component per network that passes the checks and has a maker in
 * AdaptersData. The CreateMediation methods then build holders through CreateZones, which ties
 * each zone to an adapter from that dictionary. CreateAdapters therefore has to run first, and
 * Inject before both, since it supplies the container and the data holder.
 */
#include "ads/mediation/MediationFactory.h"

#include "ads/mediation/AdaptersData.h"
#include "ads/mediation/Consts.h"
#include "ads/mediation/MediationBanner.h"
#include "ads/mediation/MediationFactoryChecker.h"
#include "ads/mediation/MediationInterstitial.h"
#include "ads/mediation/MediationReward.h"
#include "ads/mediation/admob/AdMobAdapter.h"
#include "ads/mediation/admob/AdMobAdapterVersionHolder.h"
#include "ads/mediation/engineads/EngineAdsAdapter.h"
#include "ads/mediation/engineads/EngineAdsAdapterVersionHolder.h"
#include "ads/mediation/ironsource/IronSourceAdapter.h"
#include "ads/mediation/ironsource/IronSourceAdapterVersionHolder.h"
#include "engine/Math.h"
#include "plexa/PlexaController.h"
#include "plexa/PlexaEnum.h"

namespace ads::mediation {

using plexa::MediationNetwork;

void MediationFactory::Inject(di::Container& c) {
  _diContainer = &c;
  _debugService = &c.Resolve<core::IDebugService>();
  _plexaDataHolder = &c.Resolve<plexa::PlexaDataHolder>();
  // The lookup is optional: when it finds nothing the reference stays empty, and AdaptersParent
  // creates a substitute on first use.
  if (auto* plexaController = c.TryResolve<plexa::PlexaController>()) _adaptersParent = &plexaController->gameObject();
  // The networks this library brings; libraries above it register their own.
  admob::AdMobAdapter::Register();
  ironsource::IronSourceAdapter::Register();
  engineads::EngineAdsAdapter::Register();
}

engine::Transform* MediationFactory::AdaptersParent() {
  // Adapters live for the whole run under the services SDK's object; without one (tests that
  // bind no services SDK) under a persistent object of their own.
  if (!_adaptersParent) {
    auto* go = engine::GameObject::Create("MediationAdapters");
    engine::DontDestroyOnLoad(go);
    _adaptersParent = go;
  }
  return &_adaptersParent->transform();
}

void MediationFactory::CreateAdapters() {
  auto data = _plexaDataHolder->MediationData();
  if (!data) return;
  auto appInfo = _plexaDataHolder->AppInfoData();
  // Each level of the record has to be present; missing app info or statuses count as off, which
  // leaves only the two crosspromo networks.
  const bool thirdPartyAds = appInfo && appInfo->MediationModulesStatuses && appInfo->MediationModulesStatuses->ThirdPartyAds;
  for (const auto& [network, className] : AdaptersData::AdaptersDictionary()) {
    if (!MediationFactoryChecker::CheckAdapterStatus(*data, network)) continue;
    const bool crosspromo = network == MediationNetwork::CrosspromoBackFill || network == MediationNetwork::CrosspromoFeatured;
    if (!crosspromo && !thirdPartyAds) continue;
    const auto* make = AdaptersData::GetAdapterType(network);
    // A network may be enabled remotely and still have no maker registered; it is passed over
    // without stopping the rest.
    if (!make) continue;
    auto* go = engine::GameObject::Create(AdaptersData::ShortName(className), AdaptersParent());
    AbstractMediationNetworkAdapter* adapter = (*make)(*go);
    // Injected before it enters the dictionary, so zones are only ever given adapters that have
    // their services.
    _diContainer->InjectComponent(*adapter);
    // A plain pointer that owns nothing: the component belongs to the object created above and
    // must outlive the zones that refer to it.
    _adaptersDictionary[network] = adapter;
  }
}

std::vector<std::shared_ptr<IAdsZone>> MediationFactory::CreateZones(const plexa::MediationAdTypeData& adTypeData) {
  std::vector<std::shared_ptr<IAdsZone>> zones;
  // No zone list gives an empty vector, and the caller still gets a holder, just one without
  // zones.
  if (!adTypeData.ZonesData) return zones;
  for (const auto& zoneData : *adTypeData.ZonesData) {
    auto adapter = _adaptersDictionary.find(zoneData.Network);
    // These records are dropped without a log entry, as the remote data simply does not enable
    // them; an ad type that an enabled network lacks is logged below.
    if (adapter == _adaptersDictionary.end() || !MediationFactoryChecker::CheckZoneStatus(zoneData)) continue;
    const auto* make = AdaptersData::GetZoneType(zoneData.Network, adTypeData.AdType);
    if (!make) {
      _debugService->Log(std::string(plexa::EnumName(zoneData.Network)) + " not supported " +
                             std::string(ToString(adTypeData.AdType)) + " ad type!",
                         engine::Color(1, 0, 0));
      continue;
    }
    // Record order is kept and matters, because holders show the first loaded zone. With records
    // A, B and C, where B has no adapter, the result is A, C.
    zones.push_back((*make)(*_diContainer, *adapter->second, zoneData));
  }
  return zones;
}

// The three Create methods follow one pattern: zones and time-out go into the constructor,
// injection follows, and the caller receives ownership of a holder ready for use.
std::unique_ptr<MediationBanner> MediationFactory::CreateMediationBanner(const plexa::MediationAdTypeData& d) {
  auto holder = std::make_unique<MediationBanner>(CreateZones(d), Consts::BannerTimeout);
  holder->Inject(*_diContainer);
  return holder;
}

std::unique_ptr<MediationInterstitial> MediationFactory::CreateMediationInterstitial(const plexa::MediationAdTypeData& d) {
  auto holder = std::make_unique<MediationInterstitial>(CreateZones(d), Consts::InterstitialTimeout);
  holder->Inject(*_diContainer);
  return holder;
}

std::unique_ptr<MediationReward> MediationFactory::CreateMediationReward(const plexa::MediationAdTypeData& d) {
  auto holder = std::make_unique<MediationReward>(CreateZones(d), Consts::RewardTimeout);
  holder->Inject(*_diContainer);
  return holder;
}

std::vector<std::pair<std::string, std::string>> MediationFactory::GetAdaptersVersions() const {
  const engineads::EngineAdsAdapterVersionHolder engineAds;
  const ironsource::IronSourceAdapterVersionHolder ironSource;
  const admob::AdMobAdapterVersionHolder admob;
  std::vector<std::pair<std::string, std::string>> versions;
  // The casts give the braced list a single element type; with three different pointer types the
  // loop could not deduce one. The pointers refer to the locals above, which live until the
  // return.
  for (const AbstractAdapterVersionHolder* holder : {static_cast<const AbstractAdapterVersionHolder*>(&engineAds),
                                                     static_cast<const AbstractAdapterVersionHolder*>(&ironSource),
                                                     static_cast<const AbstractAdapterVersionHolder*>(&admob)})
    versions.emplace_back(holder->Name(), holder->Version());
  return versions;
}

}  // namespace ads::mediation
