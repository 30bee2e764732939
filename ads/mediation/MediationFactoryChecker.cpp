/*
 * Judges from the remote records alone whether a network gets an adapter and whether a zone record
 * is usable. Both checks switch on the network, since each network needs different fields, and
 * both use Set to test text.
 */
#include "ads/mediation/MediationFactoryChecker.h"

#include <algorithm>
#include <cctype>

namespace ads::mediation {
namespace {

using plexa::MediationNetwork;

// Absent, empty and all-blank text give false, while " a" gives true. The unsigned char parameter
// is needed because std::isspace is undefined for negative values, which plain char can yield for
// non-ASCII bytes.
bool Set(const std::optional<std::string>& value) {
  return value && std::any_of(value->begin(), value->end(), [](unsigned char c) { return !std::isspace(c); });
}

template <class R>
bool AppIdSet(const std::optional<R>& record) {
  return record && Set(record->AppId);
}

}  // namespace

bool MediationFactoryChecker::CheckAdapterStatus(const plexa::MediationData& data, MediationNetwork network) {
  const auto& a = data.AdaptersData;
  switch (network) {
    case MediationNetwork::CrosspromoBackFill:
    case MediationNetwork::CrosspromoFeatured: return true;
    case MediationNetwork::AdMob: return a && AppIdSet(a->AdMobAdapterData);
    case MediationNetwork::EngineAds: return a && AppIdSet(a->EngineAdsAdapterData);
    case MediationNetwork::IronSource:
    case MediationNetwork::IronSourceMediation: return a && AppIdSet(a->IronSourceAdapterData);
    case MediationNetwork::Kidoz:
      return a && a->KidozAdapterData && Set(a->KidozAdapterData->PublisherId) && Set(a->KidozAdapterData->SecurityToken);
    case MediationNetwork::Vungle: return a && AppIdSet(a->VungleAdapterData);
    case MediationNetwork::Yandex:
    case MediationNetwork::Unknown: return false;
  }
  // Reached only by a value that the switch does not name, which counts as disabled.
  return false;
}

bool MediationFactoryChecker::CheckZoneStatus(const plexa::MediationZoneData& zoneData) {
  switch (zoneData.Network) {
    // These networks pass without a default zone id; the others need one that is not blank.
    case MediationNetwork::CrosspromoBackFill:
    case MediationNetwork::CrosspromoFeatured:
    case MediationNetwork::Kidoz:
    case MediationNetwork::IronSourceMediation: return true;
    default: return Set(zoneData.DefaultZoneId);
  }
}

}  // namespace ads::mediation
