/*
 * Joins two sources by full class name: a fixed table of networks and a registry that is filled at
 * run time. A lookup walks the table for the network, takes the name built from that row, and asks
 * the registry for the maker stored under it. A listed network with no registered class gives
 * null, just as an unlisted one does. Registration therefore has to come before the lookup that
 * needs it, under exactly the name the table builds.
 */
#include "ads/mediation/AdaptersData.h"

#include <map>
#include <mutex>

namespace ads::mediation {
namespace {

using plexa::MediationNetwork;

// One mutex guards both maps. A std::map keeps its nodes in place, so a maker pointer handed out
// by a lookup stays valid when other names are added later.
struct Registry {
  std::mutex mutex;
  std::map<std::string, AdaptersData::AdapterMaker, std::less<>> adapters;
  std::map<std::string, AdaptersData::ZoneMaker, std::less<>> zones;
};
// The local static is built on the first call, so a registration made during static initialisation
// still finds a ready registry.
Registry& TheRegistry() {
  static Registry r;
  return r;
}

const std::string kPrefix = "PLEXA.Mediation.Adapters.";

struct Row {
  MediationNetwork network;
  const char* ns;
  const char* adapter;
  const char* banner;
  const char* interstitial;
  const char* rewarded;
};
// Row order becomes the order of both derived tables. The class names follow no single pattern
// (BackFillRewardedZone but FeaturedRewardZone), so each is spelled out.
constexpr Row kRows[] = {
    {MediationNetwork::CrosspromoBackFill, "Crosspromo", "BackFillAdapter", "BackFillBannerZone", "BackFillInterstitialZone",
     "BackFillRewardedZone"},
    {MediationNetwork::CrosspromoFeatured, "Crosspromo", "FeaturedAdapter", "FeaturedBannerZone", "FeaturedInterstitialZone",
     "FeaturedRewardZone"},
    {MediationNetwork::Yandex, "Yandex", "YandexAdapter", "YandexBannerZone", "YandexInterstitialZone", "YandexRewardZone"},
    {MediationNetwork::AdMob, "AdMob", "AdMobAdapter", "AdMobBannerZone", "AdMobInterstitialZone", "AdMobRewardZone"},
    {MediationNetwork::EngineAds, "EngineAds", "EngineAdsAdapter", "EngineAdsBannerZone", "EngineAdsInterstitialZone",
     "EngineAdsRewardZone"},
    {MediationNetwork::IronSource, "IronSource", "IronSourceAdapter", "IronSourceBannerZone", "IronSourceInterstitialZone",
     "IronSourceRewardZone"},
    {MediationNetwork::Kidoz, "Kidoz", "KidozAdapter", "KidozBannerZone", "KidozInterstitialZone", "KidozRewardZone"},
    {MediationNetwork::Vungle, "Vungle", "VungleAdapter", "VungleBannerZone", "VungleInterstitialZone", "VungleRewardZone"},
    {MediationNetwork::IronSourceMediation, "IronSourceMediation", "IronSourceMediationAdapter",
     "IronSourceMediationBannerZone", "IronSourceMediationInterstitialZone", "IronSourceMediationRewardZone"},
};

// The Vungle row with its banner gives PLEXA.Mediation.Adapters.Vungle.VungleBannerZone.
std::string Full(const Row& r, const char* cls) { return kPrefix + r.ns + "." + cls; }

}  // namespace

const std::vector<std::pair<MediationNetwork, std::string>>& AdaptersData::AdaptersDictionary() {
  static const auto table = [] {
    std::vector<std::pair<MediationNetwork, std::string>> t;
    for (const auto& r : kRows) t.emplace_back(r.network, Full(r, r.adapter));
    return t;
  }();
  return table;
}

const std::vector<AdaptersData::ZoneData>& AdaptersData::Zones() {
  static const auto table = [] {
    std::vector<ZoneData> t;
    for (const auto& r : kRows) {
      t.push_back({r.network, ads::AdType::Banner, Full(r, r.banner)});
      t.push_back({r.network, ads::AdType::Interstitial, Full(r, r.interstitial)});
      t.push_back({r.network, ads::AdType::Rewarded, Full(r, r.rewarded)});
    }
    return t;
  }();
  return table;
}

const AdaptersData::ZoneMaker* AdaptersData::GetZoneType(MediationNetwork network, AdType adType) {
  for (const auto& row : Zones()) {
    // The first matching row settles the answer: if its class is not registered, the result is
    // null and no later row is tried.
    if (row.Network != network || row.AdType != adType) continue;
    auto& reg = TheRegistry();
    std::lock_guard lock(reg.mutex);
    auto it = reg.zones.find(row.ClassName);
    return it == reg.zones.end() ? nullptr : &it->second;
  }
  return nullptr;
}

const AdaptersData::AdapterMaker* AdaptersData::GetAdapterType(MediationNetwork network) {
  for (const auto& [n, name] : AdaptersDictionary()) {
    if (n != network) continue;
    auto& reg = TheRegistry();
    std::lock_guard lock(reg.mutex);
    auto it = reg.adapters.find(name);
    return it == reg.adapters.end() ? nullptr : &it->second;
  }
  return nullptr;
}

std::string AdaptersData::ShortName(std::string_view fullName) {
  // A name without a dot comes back whole; one that ends in a dot gives an empty string.
  const auto dot = fullName.rfind('.');
  return std::string(dot == std::string_view::npos ? fullName : fullName.substr(dot + 1));
}

void AdaptersData::RegisterAdapter(const std::string& fullName, AdapterMaker maker) {
  auto& reg = TheRegistry();
  std::lock_guard lock(reg.mutex);
  // Registering the same name again replaces the earlier maker.
  reg.adapters[fullName] = std::move(maker);
}

void AdaptersData::RegisterZone(const std::string& fullName, ZoneMaker maker) {
  auto& reg = TheRegistry();
  std::lock_guard lock(reg.mutex);
  reg.zones[fullName] = std::move(maker);
}

}  // namespace ads::mediation
