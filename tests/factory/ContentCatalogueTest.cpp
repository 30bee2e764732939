/*
 * Checks the rules by which catalogue items open with progress and take their price type, over
 * small replaced tables and over the shipped ones. A holder resolved from the container reads the
 * stored cake count at the moment it is asked, so a test can change the count and ask the same
 * holder again. Where a table is replaced, the overlay goes in before the holder is resolved.
 * Locking and price type are tested apart, because they depend on different answers of the content
 * service.
 */
#include <gtest/gtest.h>

#include "FactoryContentFixture.h"
#include "core/CakeCount.h"
#include "core/IContentService.h"
#include "di/Container.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace {

using factory::ColorsConfigHolder;
using factory::ContentType;
using factory::FactoryColorsId;
using factory::FactoryFormsId;
using factory::PatternsId;

class ContentCatalogueTest : public factory_tests::FactoryContentFixture {};

TEST_F(ContentCatalogueTest, AnItemIsLockedUntilTheCakeCountReachesItsStep) {
  // Blue and green share step 3 so that one count opens two rows, and red at step 0 is the row
  // that needs no progress.
  Overlay({{"ConfigHolders/ColorsConfigHolder.json",
            factory_tests::ColorsHolder(factory_tests::ColorRow("red", 0) + "," + factory_tests::ColorRow("blue", 3) +
                                        "," + factory_tests::ColorRow("green", 3) + "," +
                                        factory_tests::ColorRow("white", 5))}});
  auto& colors = Content().Resolve<ColorsConfigHolder>();

  // This must come before the first locked() call and before any SetCakeCount, since asking for a
  // lock is what creates the key.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("CakeCount"));
  EXPECT_TRUE(colors.locked(FactoryColorsId::blue));
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("CakeCount")) << "a fresh install starts counting at 0";
  // The default of -1 tells a stored 0 from a key that is still absent.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CakeCount", -1), 0);

  struct Case {
    int count;
    bool blueLocked;
  };
  // The counts run across the step: at 2 blue is locked because 2 < 3, and at 3 it is open, so
  // reaching the step is enough.
  for (Case c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, false}, Case{4, false}}) {
    SetCakeCount(c.count);
    EXPECT_EQ(colors.locked(FactoryColorsId::blue), c.blueLocked) << "count " << c.count;
    EXPECT_EQ(colors.locked(FactoryColorsId::green), c.blueLocked) << "both rows of a step open together";
    EXPECT_FALSE(colors.locked(FactoryColorsId::red));
  }

  // ToUnlock matches a step exactly and is no "up to" search: 4 gives none although blue and green
  // opened at 3, and 5 gives white.
  EXPECT_EQ(colors.ToUnlock(3), FactoryColorsId::blue) << "only the earlier row of a step is announced";
  EXPECT_EQ(colors.ToUnlock(5), FactoryColorsId::white);
  EXPECT_EQ(colors.ToUnlock(4), FactoryColorsId::none);
  EXPECT_EQ(colors.ToUnlock(0), FactoryColorsId::red);
}

TEST_F(ContentCatalogueTest, EmptyIdsOfTheKinds) {
  auto& c = Content();
  // No row has step 999, so the lookup finds nothing and returns the empty id of its kind.
  EXPECT_EQ(c.Resolve<factory::PatternsConfigHolder>().ToUnlock(999), PatternsId::none);
  EXPECT_EQ(static_cast<int>(c.Resolve<factory::PatternsConfigHolder>().ToUnlock(999)), 0);
  EXPECT_EQ(c.Resolve<factory::FormsConfigHolder>().ToUnlock(999), FactoryFormsId::none);
  EXPECT_EQ(c.Resolve<factory::StrewsConfigHolder>().ToUnlock(999), factory::FactoryStrewsId::none);
  EXPECT_EQ(c.Resolve<factory::DecorsConfigHolder>().ToUnlock(999), factory::FactoryDecorsId::none);
}

TEST_F(ContentCatalogueTest, AllContentOpenMakesEveryItemFreeAndOpen) {
  auto& colors = Content(core::BuildType::Premium).Resolve<ColorsConfigHolder>();
  // With a count of 0, rows with a higher step would be locked by progress, so it is the all-open
  // answer that opens them here.
  SetCakeCount(0);
  for (const auto& row : colors.ColorsConfigs()) {
    EXPECT_FALSE(colors.locked(row.ColorId()));
    EXPECT_EQ(colors.Status(row.ColorId()), ContentType::Free);
  }
}

// A switch of the premium type that does not (yet) report all content open.
class PremiumNotUnlocked : public core::IContentService {
 public:
  engine::Sink<> OnUnlockAll() override { return engine::Sink<>(e_); }
  engine::Sink<> OnAdsDisabled() override { return engine::Sink<>(e_); }
  core::BuildType BuildType() const override { return core::BuildType::Premium; }
  // Answering false here while BuildType says Premium separates the two inputs: the price type
  // follows one and the lock follows the other.
  bool IsUnlockAll() const override { return false; }
  bool AdsEnabled() const override { return false; }

 private:
  engine::Event<> e_;
};

TEST_F(ContentCatalogueTest, StatusIsTheRowsTypeExceptInPremiumBuilds) {
  SetCakeCount(0);
  auto& freemium = Content(core::BuildType::Freemium).Resolve<ColorsConfigHolder>();
  EXPECT_EQ(freemium.Status(FactoryColorsId::violet), ContentType::Ads);
  EXPECT_EQ(freemium.Status(FactoryColorsId::red), ContentType::Free);
  EXPECT_TRUE(freemium.locked(FactoryColorsId::violet)) << "an ad item is still closed by progress";

  // The service is bound by address, so it is declared before the container and is destroyed after
  // it.
  PremiumNotUnlocked premium;
  di::Container c;
  c.Bind<core::IContentService>().FromInstance(&premium);
  c.Bind<ColorsConfigHolder>().FromResource(ColorsConfigHolder::ResourcePath);
  auto& colors = c.Resolve<ColorsConfigHolder>();
  EXPECT_EQ(colors.Status(FactoryColorsId::violet), ContentType::Free);
  EXPECT_TRUE(colors.locked(FactoryColorsId::violet)) << "locking follows all-open, not the build type";
}

TEST_F(ContentCatalogueTest, AnIdWithoutARowIsFreeAndOpenWithAWarning) {
  auto& forms = Content().Resolve<factory::FormsConfigHolder>();
  // Clearing after the holder is resolved means the warning found below comes from the two lookups
  // and not from loading.
  engine::Log::Clear();
  EXPECT_FALSE(forms.locked(FactoryFormsId::Dough));
  EXPECT_EQ(forms.Status(FactoryFormsId::Dough), ContentType::Free);
  EXPECT_TRUE(engine::Log::Contains("log", "no row for Dough"));
}

TEST_F(ContentCatalogueTest, AHolderWithAnUnknownNameFailsToLoad) {
  Overlay({{"ConfigHolders/ColorsConfigHolder.json", factory_tests::ColorsHolder(factory_tests::ColorRow("pink", 0))}});
  // The bad row is not skipped: one unknown name makes resolving the whole holder throw.
  EXPECT_THROW(Content().Resolve<ColorsConfigHolder>(), di::ResolveError);
}

TEST_F(ContentCatalogueTest, ShippedCatalogueOpensAFewItemsOfEachKindAtTheStart) {
  auto& c = Content();
  SetCakeCount(0);
  // The count is read through locked() on each call, so the same lambda serves again below at 1000
  // cakes.
  auto openAtStart = [](const auto& holder) {
    int open = 0;
    for (const auto& row : holder.Rows()) open += holder.locked(row.Id()) ? 0 : 1;
    return open;
  };
  EXPECT_GE(openAtStart(c.Resolve<ColorsConfigHolder>()), 3) << "a three-layer glaze needs three colours";
  EXPECT_GE(openAtStart(c.Resolve<factory::FormsConfigHolder>()), 1);
  EXPECT_GE(openAtStart(c.Resolve<factory::StrewsConfigHolder>()), 1);
  EXPECT_GE(openAtStart(c.Resolve<factory::DecorsConfigHolder>()), 1);
  EXPECT_GE(openAtStart(c.Resolve<factory::PatternsConfigHolder>()), 1);
  EXPECT_EQ(c.Resolve<ColorsConfigHolder>().ColorsConfigs().size(), 8u) << "every real colour has a row";
  EXPECT_EQ(c.Resolve<factory::DecorsConfigHolder>().DecorsConfigs().size(), 13u);

  SetCakeCount(1000);
  // All 13 decor rows being open means that no decor has a step above 1000.
  EXPECT_EQ(openAtStart(c.Resolve<factory::DecorsConfigHolder>()), 13) << "everything opens in the end";
}

}  // namespace
