/*
 * Holds the mediation settings as plain value records: MediationData at the root, with one branch
 * of per-network adapter settings and one of zones grouped by ad type. Each record's Fields hands
 * a visitor one pair per member, the key and a member pointer, so generic code can walk a record
 * without knowing its type. A new member needs its own line in Fields to be visited, whereas the
 * defaulted comparison picks it up by itself. Optional members keep an absent value apart from an
 * empty one.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "plexa/AbstractPlexaData.h"
#include "plexa/AdType.h"
#include "plexa/MediationNetwork.h"

// Records of the mediation file (P/C/AppsInfo/B/MediationData.json).
namespace plexa {

struct AdMobAdapterData {
  // An absent id and an empty string are different values and compare unequal.
  std::optional<std::string> AppId;
  bool operator==(const AdMobAdapterData&) const = default;
  template <class F>
  static void Fields(F&& f) { f("AppId", &AdMobAdapterData::AppId); }
};

struct YandexAdapterData {
  std::optional<std::string> AppId;
  bool operator==(const YandexAdapterData&) const = default;
  template <class F>
  static void Fields(F&& f) { f("AppId", &YandexAdapterData::AppId); }
};

/// The game identifier handed to the EngineAds SDK.
struct EngineAdsAdapterData {
  std::optional<std::string> AppId;
  bool operator==(const EngineAdsAdapterData&) const = default;
  template <class F>
  static void Fields(F&& f) { f("AppId", &EngineAdsAdapterData::AppId); }
};

/// The application key handed to the IronSource SDK.
struct IronSourceAdapterData {
  std::optional<std::string> AppId;
  bool operator==(const IronSourceAdapterData&) const = default;
  template <class F>
  static void Fields(F&& f) { f("AppId", &IronSourceAdapterData::AppId); }
};

struct KidozAdapterData {
  std::optional<std::string> PublisherId;
  std::optional<std::string> SecurityToken;
  bool operator==(const KidozAdapterData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    // The visitor meets the members in the order of these calls, the publisher id before the
    // token.
    f("PublisherId", &KidozAdapterData::PublisherId);
    f("SecurityToken", &KidozAdapterData::SecurityToken);
  }
};

struct VungleAdapterData {
  std::optional<std::string> AppId;
  bool operator==(const VungleAdapterData&) const = default;
  template <class F>
  static void Fields(F&& f) { f("AppId", &VungleAdapterData::AppId); }
};

/// Per-network settings; the mediation creates an adapter for each record present.
struct MediationAdaptersData {
  // The type is written with its namespace because the member has the same name and hides it
  // inside this struct.
  std::optional<plexa::AdMobAdapterData> AdMobAdapterData;
  std::optional<plexa::YandexAdapterData> YandexAdapterData;
  std::optional<plexa::EngineAdsAdapterData> EngineAdsAdapterData;
  std::optional<plexa::IronSourceAdapterData> IronSourceAdapterData;
  std::optional<plexa::KidozAdapterData> KidozAdapterData;
  std::optional<plexa::VungleAdapterData> VungleAdapterData;

  // Presence counts as well as content: a set with an empty AdMob record differs from a set with
  // none.
  bool operator==(const MediationAdaptersData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("AdMobAdapterData", &MediationAdaptersData::AdMobAdapterData);
    f("YandexAdapterData", &MediationAdaptersData::YandexAdapterData);
    f("EngineAdsAdapterData", &MediationAdaptersData::EngineAdsAdapterData);
    f("IronSourceAdapterData", &MediationAdaptersData::IronSourceAdapterData);
    f("KidozAdapterData", &MediationAdaptersData::KidozAdapterData);
    f("VungleAdapterData", &MediationAdaptersData::VungleAdapterData);
  }
};

struct MediationZoneData {
  // Stays Unknown unless something assigns it, so a zone without a network is still a valid
  // record.
  MediationNetwork Network = MediationNetwork::Unknown;
  /// The zone's placement at the network; its key is "ZoneId".
  std::optional<std::string> DefaultZoneId;
  /// Used instead of the default one only for Yandex banners on wide screens.
  std::optional<std::string> SecondaryZoneId;

  bool operator==(const MediationZoneData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("Network", &MediationZoneData::Network);
    f("ZoneId", &MediationZoneData::DefaultZoneId);
    f("SecondaryZoneId", &MediationZoneData::SecondaryZoneId);
  }
};

struct MediationAdTypeData {
  // The qualified name is needed because the member hides the enum of the same name.
  plexa::AdType AdType = plexa::AdType::Unknown;
  /// In waterfall order.
  std::optional<std::vector<MediationZoneData>> ZonesData;

  bool operator==(const MediationAdTypeData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("AdType", &MediationAdTypeData::AdType);
    f("ZonesData", &MediationAdTypeData::ZonesData);
  }
};

// The AbstractPlexaData base carries LastUpdateTime, which PlexaDataHolder sets when it stores the
// record; Fields below does not visit it.
struct MediationData : AbstractPlexaData {
  std::optional<MediationAdaptersData> AdaptersData;
  std::optional<std::vector<MediationAdTypeData>> AdTypesData;

  // The defaulted comparison covers the base as well as the two members.
  bool operator==(const MediationData&) const = default;
  template <class F>
  static void Fields(F&& f) {
    f("AdaptersData", &MediationData::AdaptersData);
    f("AdTypesData", &MediationData::AdTypesData);
  }
};

}  // namespace plexa
