/*
 * Exercises the data holder alone, with no server or controller: parsed records go in through the
 * setters, and the tests look at the stored values, their time stamps and the events. Each setter
 * takes an optional record. A filled one replaces the old value, stamps it with the local time and
 * raises that kind's event, while an empty one leaves everything as it was. Platform data also
 * decide the category, which is looked up by the bundle id given in SetUp.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "HolderEvents.h"
#include "PlexaFixtures.h"
#include "engine/Time.h"
#include "plexa/PlexaDataHolder.h"
#include "plexa/PlexaJson.h"
#include "support/WorldFixture.h"

namespace {

using plexa::PlexaJson;
using plexa_test::Fixture;

using plexa_test::HolderEvents;

class PlexaDataHolderTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // Must be set before platform data are stored, as the category search compares this id with
    // the listed apps.
    holder.SetBundleId("com.example.factory");
  }
  plexa::PlexaDataHolder holder;
};

TEST_F(PlexaDataHolderTest, EachStoreRaisesItsOwnEventWithTheNewValueInPlace) {
  HolderEvents events(holder);
  // Moves the clock away from its starting value, so that a stamp taken at construction would
  // differ from one taken at the store.
  Advance(2.0);
  auto arrived = engine::Time::LocalNow();

  // A handler already reads the new value.
  std::string appInHandler;
  auto c = holder.OnAppInfoDataUpdated().Subscribe([&] { appInHandler = *holder.AppInfoData()->CommonInfo->AppName; });

  holder.SetPlatformData(PlexaJson::Read<plexa::PlatformData>(Fixture("PlatformData.json")));
  holder.SetAppInfoData(PlexaJson::Read<plexa::AppInfoData>(Fixture("AppInfo.json")));
  holder.SetMonetizationData(PlexaJson::Read<plexa::MonetizationData>(Fixture("MonetizationData.json")));
  holder.SetMediationData(PlexaJson::Read<plexa::MediationData>(Fixture("MediationData.json")));
  holder.SetAssetBundlesData(PlexaJson::Read<plexa::AssetBundlesData>(Fixture("AssetBundlesData.json")));
  // The three cross-promotion kinds share one parent record, which stays null until the first of
  // them is stored. The parts not yet stored are empty inside it.
  EXPECT_EQ(holder.CrosspromoData(), nullptr);
  holder.SetCrosspromoFeaturedData(PlexaJson::Read<plexa::FeaturedData>(Fixture("CrosspromoFeatured.json")));
  ASSERT_NE(holder.CrosspromoData(), nullptr);
  EXPECT_FALSE(holder.CrosspromoData()->BackFillData);
  holder.SetCrosspromoBackFillData(PlexaJson::Read<plexa::BackFillData>(Fixture("CrosspromoBackFill.json")));
  holder.SetCrosspromoIconData(PlexaJson::Read<plexa::IconData>(Fixture("CrosspromoIcon.json")));

  // The events follow the order of the calls above, which differs from the controller's cascade:
  // here AssetBundles comes before the cross-promotion kinds, and Featured before BackFill.
  EXPECT_EQ(events.raised, (std::vector<std::string>{"Platform", "AppInfo", "Monetization", "Mediation",
                                                     "AssetBundles", "Featured", "BackFill", "Icon"}));
  EXPECT_EQ(appInHandler, "Candy Factory");
  const auto* crosspromo = holder.CrosspromoData();
  EXPECT_EQ(crosspromo->FeaturedData->Default->BundleId, "com.example.main");
  EXPECT_EQ(crosspromo->BackFillData->Default->MainApp, "com.example.main");
  EXPECT_EQ(crosspromo->IconData->Default->IconTypeSettings->size(), 3u);

  // The clock does not move between the eight stores, so the stamps can be compared exactly.
  for (auto stamp : {holder.PlatformData()->LastUpdateTime, holder.AppInfoData()->LastUpdateTime,
                     holder.MonetizationData()->LastUpdateTime, holder.MediationData()->LastUpdateTime,
                     holder.AssetBundlesData()->LastUpdateTime, crosspromo->BackFillData->LastUpdateTime,
                     crosspromo->FeaturedData->LastUpdateTime, crosspromo->IconData->LastUpdateTime})
    EXPECT_EQ(stamp, arrived);
}

TEST_F(PlexaDataHolderTest, PlatformDataFindsThisAppsFirstCategory) {
  HolderEvents events(holder);
  holder.SetPlatformData(PlexaJson::Read<plexa::PlatformData>(Fixture("PlatformData.json")));
  EXPECT_EQ(holder.CategoryId(), "kids");

  // Case matters in identifiers, and a category without apps matches nothing.
  holder.SetPlatformData(PlexaJson::Read<plexa::PlatformData>(
      R"({"CategoriesData": [{"CategoryId": "none"}, {"CategoryId": "caps", "AppsList": [{"BundleId": "COM.EXAMPLE.FACTORY"}]}]})"));
  // The "kids" found before is not kept: platform data without a match reset the category to an
  // empty string. "COM.EXAMPLE.FACTORY" differs from the app's id in case alone, and that is
  // enough to miss.
  EXPECT_EQ(holder.CategoryId(), "");
  holder.SetPlatformData(PlexaJson::Read<plexa::PlatformData>("{}"));
  EXPECT_EQ(holder.CategoryId(), "");
  // A valid file raises its event even if it holds no category for this app, so handlers have to
  // cope with an empty CategoryId.
  EXPECT_EQ(events.raised, (std::vector<std::string>{"Platform", "Platform", "Platform"}));
}

TEST_F(PlexaDataHolderTest, ARejectedFileChangesNothingAndRaisesNothing) {
  holder.SetPlatformData(PlexaJson::Read<plexa::PlatformData>(Fixture("PlatformData.json")));
  holder.SetAppInfoData(PlexaJson::Read<plexa::AppInfoData>(Fixture("AppInfo.json")));
  holder.SetMonetizationData(PlexaJson::Read<plexa::MonetizationData>(Fixture("MonetizationData.json")));
  // Kept to compare with the holder's pointers later. Equal pointers mean the stored object was
  // left in place, not replaced by an equal one.
  auto app = holder.AppInfoData();
  auto money = holder.MonetizationData();
  // Subscribed after the good stores, so the log has to stay empty to the end.
  HolderEvents events(holder);
  Advance(5.0);

  // A file that fails to parse gives an empty optional, so this call and the std::nullopt ones
  // below take the same path through the setters.
  holder.SetAppInfoData(PlexaJson::Read<plexa::AppInfoData>(Fixture("AppInfo_BannerTypeGif.json")));
  holder.SetMonetizationData(PlexaJson::Read<plexa::MonetizationData>(Fixture("MonetizationData_Truncated.json")));
  holder.SetPlatformData(PlexaJson::Read<plexa::PlatformData>("{\"CategoriesData\": 3}"));
  holder.SetMediationData(std::nullopt);
  holder.SetCrosspromoIconData(std::nullopt);

  EXPECT_TRUE(events.raised.empty());
  EXPECT_EQ(holder.AppInfoData(), app);
  EXPECT_EQ(holder.MonetizationData(), money);
  // The rejected platform file did not reset the category, unlike a valid file without a match.
  EXPECT_EQ(holder.CategoryId(), "kids");
  EXPECT_EQ(holder.MediationData(), nullptr);
  // An empty icon record does not create the shared cross-promotion parent either.
  EXPECT_EQ(holder.CrosspromoData(), nullptr);
}

TEST_F(PlexaDataHolderTest, ANewStoreReplacesTheKindAndRestamps) {
  holder.SetMonetizationData(PlexaJson::Read<plexa::MonetizationData>(Fixture("MonetizationData.json")));
  auto first = holder.MonetizationData();
  Advance(60.0);
  holder.SetMonetizationData(PlexaJson::Read<plexa::MonetizationData>(R"({"Default": {"MonetizationType": "Unknown"}})"));
  auto second = holder.MonetizationData();
  // The new file has no List, and the three entries of the old one are not merged into it: a store
  // replaces the record whole.
  EXPECT_FALSE(second->List);
  EXPECT_NEAR(std::chrono::duration<double>(second->LastUpdateTime - first->LastUpdateTime).count(), 60.0, 0.1);
  // A user still holding the old value keeps it intact.
  EXPECT_EQ(first->List->size(), 3u);
}

}  // namespace
