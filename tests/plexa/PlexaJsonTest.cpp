/*
 * Checks the reader and writer that turn the remote JSON files into records and back. Some tests
 * parse whole fixtures, while others feed short inline texts to a single record type to pin down
 * one rule at a time. Together they set the contract the rest of the SDK leans on: how keys match,
 * how absent differs from empty, which odd values become Unknown, and which ones make Read return
 * an empty optional with an error text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PlexaFixtures.h"
#include "plexa/AppInfoData.h"
#include "plexa/AssetBundlesData.h"
#include "plexa/BackFillData.h"
#include "plexa/FeaturedData.h"
#include "plexa/IconData.h"
#include "plexa/MediationData.h"
#include "plexa/MonetizationData.h"
#include "plexa/PlatformData.h"
#include "plexa/PlexaJson.h"

namespace {

using plexa::PlexaJson;
using plexa_test::Fixture;
using Json = nlohmann::ordered_json;

// The written file without its null members, to compare with a fixture that leaves them out.
Json WithoutNulls(const Json& j) {
  // Works down through objects and lists, but drops null members of objects only. {"a": null, "b":
  // [null]} becomes {"b": [null]}, so a null list entry would still show as a difference.
  if (j.is_object()) {
    Json o = Json::object();
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!it.value().is_null()) o[it.key()] = WithoutNulls(it.value());
    return o;
  }
  if (j.is_array()) {
    Json a = Json::array();
    for (const auto& e : j) a.push_back(WithoutNulls(e));
    return a;
  }
  return j;
}

// Reads a fixture, writes it, compares the text with the fixture and then reads the written text
// again. The first comparison catches keys lost or added, the second a value that changes on the
// way back. A failed ASSERT returns from this helper alone, so the other files are still tried.
template <class T>
void ExpectRoundTrip(const std::string& file) {
  SCOPED_TRACE(file);
  std::string error;
  auto data = PlexaJson::Read<T>(Fixture(file), &error);
  ASSERT_TRUE(data) << error;

  std::string written = PlexaJson::Write(*data);
  // Every key of the fixture was read into its member and comes back under the same key and
  // value, and nothing else (no derived member) is written.
  EXPECT_EQ(WithoutNulls(Json::parse(written)), Json::parse(Fixture(file)));
  auto again = PlexaJson::Read<T>(written, &error);
  ASSERT_TRUE(again) << error;
  EXPECT_EQ(*again, *data);
}

TEST(PlexaJson, EveryRemoteFileReadsAndWritesBack) {
  ExpectRoundTrip<plexa::PlatformData>("PlatformData.json");
  ExpectRoundTrip<plexa::AppInfoData>("AppInfo.json");
  ExpectRoundTrip<plexa::MonetizationData>("MonetizationData.json");
  ExpectRoundTrip<plexa::MediationData>("MediationData.json");
  ExpectRoundTrip<plexa::AssetBundlesData>("AssetBundlesData.json");
  ExpectRoundTrip<plexa::BackFillData>("CrosspromoBackFill.json");
  ExpectRoundTrip<plexa::FeaturedData>("CrosspromoFeatured.json");
  ExpectRoundTrip<plexa::IconData>("CrosspromoIcon.json");
}

TEST(PlexaJson, FixtureValuesLandInTheirMembers) {
  auto platform = PlexaJson::Read<plexa::PlatformData>(Fixture("PlatformData.json"));
  ASSERT_TRUE(platform);
  EXPECT_EQ(platform->Platform, plexa::Platform::Android);
  ASSERT_EQ(platform->CategoriesData->size(), 4u);
  EXPECT_EQ((*platform->CategoriesData)[1].CategoryId, "kids");
  // A category without an AppsList key keeps the member unset, which differs from an empty list.
  EXPECT_FALSE((*platform->CategoriesData)[3].AppsList);

  auto app = PlexaJson::Read<plexa::AppInfoData>(Fixture("AppInfo.json"));
  ASSERT_TRUE(app);
  EXPECT_EQ(app->CommonInfo->StoreUrl, "market://details?id=com.example.factory");
  EXPECT_TRUE(app->MediationModulesStatuses->ThirdPartyAds);
  EXPECT_FALSE(app->MediationModulesStatuses->CrosspromoFeatured);
  EXPECT_EQ((*app->AnalyticsModulesStatuses->Statuses)[1].ModuleId, "crashes");
  // An empty string in the file is a value, so the member is set.
  EXPECT_EQ(app->AppLocalizationData->Default->YouTubeUrl, "");
  EXPECT_EQ((*app->AppLocalizationData->List)[0].BannerType, plexa::CrosspromoAdContentType::Video);

  auto mediation = PlexaJson::Read<plexa::MediationData>(Fixture("MediationData.json"));
  ASSERT_TRUE(mediation);
  EXPECT_EQ(mediation->AdaptersData->KidozAdapterData->SecurityToken, "token-5");
  const auto& banner = (*mediation->AdTypesData)[0];
  EXPECT_EQ(banner.AdType, plexa::AdType::Banner);
  const auto& yandex = (*banner.ZonesData)[1];
  EXPECT_EQ(yandex.Network, plexa::MediationNetwork::Yandex);
  // This member is read from the key "ZoneId", not from a key with its own name.
  EXPECT_EQ(yandex.DefaultZoneId, "R-M-1-1");
  EXPECT_EQ(yandex.SecondaryZoneId, "R-M-1-2");
  EXPECT_FALSE((*banner.ZonesData)[0].DefaultZoneId);
  EXPECT_EQ((*(*mediation->AdTypesData)[2].ZonesData)[0].Network, plexa::MediationNetwork::IronSourceMediation);

  auto bundles = PlexaJson::Read<plexa::AssetBundlesData>(Fixture("AssetBundlesData.json"));
  ASSERT_TRUE(bundles);
  EXPECT_EQ((*bundles->VoicesBundles)[0].Version, 3);
  // 4294967295 is the largest unsigned 32-bit value, so the checksum must not pass through a
  // signed 32-bit type. One more is rejected in the malformed-file test.
  EXPECT_EQ((*bundles->VoicesBundles)[1].Crc, 4294967295u);
  // The list is present but empty, so both the optional and its content are checked.
  ASSERT_TRUE(bundles->HdGraphicsBundles);
  EXPECT_TRUE(bundles->HdGraphicsBundles->empty());

  auto icon = PlexaJson::Read<plexa::IconData>(Fixture("CrosspromoIcon.json"));
  ASSERT_TRUE(icon);
  EXPECT_EQ((*icon->Default->IconTypeSettings)[2].IconType, plexa::CrosspromoIconType::WinPopup);
  EXPECT_EQ((*icon->Default->IconTypeSettings)[1].CooldownTimer, 30);
  // The icon entry's keys are written in their fixed order.
  Json entry = Json::parse(PlexaJson::Write(*icon))["Default"];
  std::vector<std::string> keys;
  // Json is the ordered variant of the library, so this walk gives the keys in the order of the
  // text. The default variant would sort them and hide a wrong order.
  for (auto it = entry.begin(); it != entry.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"LanguageCode", "BundleId", "Enabled", "IconTypeSettings", "ShowInApps"}));
}

// Two members whose names differ only in case show which one a key goes to.
struct TwoCase {
  std::optional<std::string> Id;
  std::optional<std::string> ID;
  // Lists each key with the member it fills. The reader and writer learn a record's fields from
  // such a function, and the order of the calls matters when a key matches more than one of them.
  template <class F>
  static void Fields(F&& f) {
    f("Id", &TwoCase::Id);
    f("ID", &TwoCase::ID);
  }
};

TEST(PlexaJson, KeysMatchExactlyFirstThenIgnoringCase) {
  auto exact = PlexaJson::Read<TwoCase>(R"({"ID": "upper"})");
  ASSERT_TRUE(exact);
  // "ID" also matches "Id" when case is ignored, and "Id" is listed first, yet the exact match
  // wins and leaves this member unset.
  EXPECT_FALSE(exact->Id);
  EXPECT_EQ(exact->ID, "upper");
  auto loose = PlexaJson::Read<TwoCase>(R"({"id": "lower", "ID": "upper"})");
  ASSERT_TRUE(loose);
  // "id" equals neither key exactly, so it falls to the first one that matches without case, which
  // is "Id". "ID" then still finds its own member.
  EXPECT_EQ(loose->Id, "lower");
  EXPECT_EQ(loose->ID, "upper");

  struct Case {
    const char* json;
    std::optional<std::string> zoneId;
    plexa::MediationNetwork network;
  };
  // The first three rows vary the case of the keys and, in the second, of the enum name too. In
  // the last row the unmatched key is ignored without rejecting the record.
  for (const Case& c : std::vector<Case>{
           {R"({"Network": "AdMob", "ZoneId": "z"})", "z", plexa::MediationNetwork::AdMob},
           {R"({"network": "admob", "zoneid": "z"})", "z", plexa::MediationNetwork::AdMob},
           {R"({"NETWORK": "Yandex", "ZONEID": "z"})", "z", plexa::MediationNetwork::Yandex},
           // The member's own name is not its key.
           {R"({"Network": "AdMob", "DefaultZoneId": "z"})", std::nullopt, plexa::MediationNetwork::AdMob},
       }) {
    SCOPED_TRACE(c.json);
    auto zone = PlexaJson::Read<plexa::MediationZoneData>(c.json);
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->DefaultZoneId, c.zoneId);
    EXPECT_EQ(zone->Network, c.network);
  }
}

TEST(PlexaJson, AbsentStaysApartFromEmpty) {
  auto noList = PlexaJson::Read<plexa::MonetizationData>(R"({"Default": {"MonetizationType": "AdsPriority"}})");
  ASSERT_TRUE(noList);
  // A missing key leaves the optional unset, both for a list and for a text inside a nested
  // record.
  EXPECT_FALSE(noList->List);
  EXPECT_FALSE(noList->Default->LanguageCode);

  auto emptyList = PlexaJson::Read<plexa::MonetizationData>(R"({"Default": {"LanguageCode": ""}, "List": []})");
  ASSERT_TRUE(emptyList);
  ASSERT_TRUE(emptyList->List);
  EXPECT_TRUE(emptyList->List->empty());
  EXPECT_EQ(emptyList->Default->LanguageCode, "");

  auto nulls = PlexaJson::Read<plexa::FeaturedLocalizationData>(
      R"({"BundleId": null, "Enabled": null, "AdTypeSettings": null, "ShowInApps": []})");
  ASSERT_TRUE(nulls);
  // An explicit null reads the same as a missing key, whatever the member's type, while the empty
  // list beside it stays a set value.
  EXPECT_FALSE(nulls->BundleId);
  EXPECT_FALSE(nulls->Enabled);
  EXPECT_FALSE(nulls->AdTypeSettings);
  EXPECT_EQ(nulls->ShowInApps, std::vector<std::string>{});

  // Writing and reading back keeps each one as it was.
  for (const auto* data : {&*noList, &*emptyList}) {
    auto back = PlexaJson::Read<plexa::MonetizationData>(PlexaJson::Write(*data));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, *data);
  }
  // Compares optional with optional. As nulls is known to be set, a failed read would make the two
  // sides differ.
  EXPECT_EQ(PlexaJson::Read<plexa::FeaturedLocalizationData>(PlexaJson::Write(*nulls)), nulls);
  EXPECT_FALSE(PlexaJson::Read<plexa::MediationData>("{}")->AdaptersData);
}

TEST(PlexaJson, UnknownEnumNamesReadAsZeroAndTheFileIsKept) {
  auto mediation = PlexaJson::Read<plexa::MediationData>(Fixture("MediationData_UnknownNetwork.json"));
  ASSERT_TRUE(mediation);
  const auto& adType = (*mediation->AdTypesData)[0];
  // An unknown name costs just that one value: the zones under this ad type and the zone's own id
  // are still read.
  EXPECT_EQ(adType.AdType, plexa::AdType::Unknown);
  EXPECT_EQ((*adType.ZonesData)[0].Network, plexa::MediationNetwork::Unknown);
  EXPECT_EQ((*adType.ZonesData)[0].DefaultZoneId, "coo-1");
  EXPECT_EQ((*adType.ZonesData)[1].Network, plexa::MediationNetwork::AdMob);

  EXPECT_EQ(PlexaJson::Read<plexa::PlatformData>(R"({"Platform": "Windows"})")->Platform, plexa::Platform::Unknown);
  // Names match without regard to case, so "ios" finds iOS.
  EXPECT_EQ(PlexaJson::Read<plexa::PlatformData>(R"({"Platform": "ios"})")->Platform, plexa::Platform::iOS);
  EXPECT_EQ(PlexaJson::Read<plexa::PlatformData>(R"({"Platform": 2})")->Platform, plexa::Platform::iOS);
  // Numbers are accepted as well. 2 is the value of iOS, while 7 belongs to no platform and
  // becomes Unknown instead of being cast blindly.
  EXPECT_EQ(PlexaJson::Read<plexa::PlatformData>(R"({"Platform": 7})")->Platform, plexa::Platform::Unknown);
  // A name that merely resembles a known one does not count: the match is on the whole name.
  EXPECT_EQ(PlexaJson::Read<plexa::MonetizationSetting>(R"({"MonetizationType": "CustomPriority2"})")->MonetizationType,
            plexa::MonetizationType::Unknown);
  EXPECT_EQ(PlexaJson::Read<plexa::IconTypeSettingsData>(R"({"IconType": "Huge"})")->IconType,
            plexa::CrosspromoIconType::Unknown);
}

TEST(PlexaJson, BannerTypeMustNameAContentType) {
  std::string error;
  // This enum is stricter than the ones above: an unknown name rejects the whole file, not just
  // the field. The error gives the path from the root to the bad value, so the faulty entry can be
  // found in a long file.
  EXPECT_FALSE(PlexaJson::Read<plexa::AppInfoData>(Fixture("AppInfo_BannerTypeGif.json"), &error));
  EXPECT_NE(error.find("AppLocalizationData.Default.BannerType"), std::string::npos) << error;

  // A number is kept as it is and written back as a number.
  auto numbered = PlexaJson::Read<plexa::AppLocalization>(R"({"BannerType": 7})", &error);
  ASSERT_TRUE(numbered) << error;
  // Unlike the platform's 7, which turns into Unknown, this number survives, so code that switches
  // on BannerType may meet values outside the enum.
  EXPECT_EQ(static_cast<int>(numbered->BannerType), 7);
  EXPECT_EQ(Json::parse(PlexaJson::Write(*numbered))["BannerType"], 7);
  EXPECT_EQ(PlexaJson::Read<plexa::AppLocalization>(R"({"BannerType": "video"})")->BannerType,
            plexa::CrosspromoAdContentType::Video);
}

TEST(PlexaJson, MalformedFilesAreRejectedWhole) {
  struct Case {
    std::string what, json;
  };
  // Each row breaks the expected shape at a different depth, from text that is not JSON at all,
  // through a root that is not an object, to one wrong value in a list entry. A single bad value
  // is enough to lose the whole file. A null is fine as a member but not as a list entry.
  for (const Case& c : std::vector<Case>{
           {"truncated", Fixture("MonetizationData_Truncated.json")},
           {"empty text", ""},
           {"null document", "null"},
           {"list document", "[]"},
           {"record as text", R"({"Default": "AdsPriority"})"},
           {"list as record", R"({"List": {"LanguageCode": "en"}})"},
           {"null list entry", R"({"List": [null]})"},
           {"language as number", R"({"List": [{"LanguageCode": 5}]})"},
           {"type as list", R"({"Default": {"MonetizationType": ["AdsPriority"]}})"},
       }) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(PlexaJson::Read<plexa::MonetizationData>(c.json, &error));
    // Callers can report a reason for each kind of failure, including an empty text.
    EXPECT_FALSE(error.empty());
  }
  // Numbers must fit the member exactly. 2147483648 is one above the signed 32-bit maximum for
  // Version, and 4294967296 is one above the unsigned maximum for Crc. Fractions and negative
  // checksums are refused instead of being rounded or wrapped.
  for (const char* json : {R"({"Version": 2147483648})", R"({"Version": 1.5})", R"({"Crc": -1})",
                           R"({"Crc": 4294967296})", R"({"Name": true})"}) {
    SCOPED_TRACE(json);
    EXPECT_FALSE(PlexaJson::Read<plexa::AssetBundleData>(json));
  }
  // There is no conversion from text to a boolean, even for "true".
  EXPECT_FALSE(PlexaJson::Read<plexa::FeaturedLocalizationData>(R"({"Enabled": "true"})"));
  // The first entry is valid, but the number after it makes the read fail, so no half-filled list
  // comes back.
  EXPECT_FALSE(PlexaJson::Read<plexa::BackFillLocalizationData>(R"({"OtherApps": ["a", 2]})"));
  // A byte-order mark is not part of the document.
  EXPECT_TRUE(PlexaJson::Read<plexa::MonetizationData>("\xEF\xBB\xBF{\"List\": []}"));
}

// The counter name is worked out from the row's type on each call, so setting the type is enough
// and nothing has to be read from a file. The spelling of the returned text is fixed in upper case
// and differs from the enum names.
TEST(PlexaRecords, AdvertismentTypeNamesTheCounters) {
  struct Case {
    plexa::AdType type;
    const char* name;
  };
  for (const Case& c : std::vector<Case>{{plexa::AdType::Banner, "BANNER"},
                                         {plexa::AdType::Interstitial, "INTERSTITIAL"},
                                         {plexa::AdType::Rewarded, "REWARDED"}}) {
    plexa::AdTypeSettingsData row;
    row.AdType = c.type;
    EXPECT_EQ(row.AdvertismentType(), c.name);
  }
  struct IconCase {
    plexa::CrosspromoIconType type;
    const char* name;
  };
  // Icon rows have their own enum and their own mapping. "WINPOPUP" has no separator between its
  // words.
  for (const IconCase& c : std::vector<IconCase>{{plexa::CrosspromoIconType::Small, "SMALL"},
                                                 {plexa::CrosspromoIconType::Big, "BIG"},
                                                 {plexa::CrosspromoIconType::WinPopup, "WINPOPUP"}}) {
    plexa::IconTypeSettingsData row;
    row.IconType = c.type;
    EXPECT_EQ(row.AdvertismentType(), c.name);
  }
}

}  // namespace
