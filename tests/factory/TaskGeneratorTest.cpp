/*
 * Checks how random orders are drawn from the content catalogues. TaskGenerator builds a list of
 * steps, and the step records pick their ids from the config holders, preferring content that the
 * current cake count has opened. The tests set up the catalogue and the cake count first, then
 * draw orders and inspect their steps. Repeated draws cover the randomness, and the fallbacks for
 * a short, fully locked or empty catalogue are checked through the ids and the log.
 */
#include <gtest/gtest.h>

#include <set>

#include "FactoryContentFixture.h"
#include "core/EnumUtil.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "factory/AppCommonData.h"
#include "factory/DecorStepData.h"
#include "factory/DoughColorStepData.h"
#include "factory/DoughFormStepData.h"
#include "factory/FillingStepData.h"
#include "factory/GlazeStepData.h"
#include "factory/StrewStepData.h"
#include "factory/TaskGenerator.h"

namespace {

using factory::ColorsConfigHolder;
using factory::DecorsConfigHolder;
using factory::FactoryFormsId;
using factory::FactoryGamePhase;
using factory::FormsConfigHolder;
using factory::StrewsConfigHolder;
using factory::TaskGenerator;

class TaskGeneratorTest : public factory_tests::FactoryContentFixture {
 protected:
  // With best left at none the form is drawn like the other content; another value fixes the form.
  std::shared_ptr<const factory::TaskData> FreeOrder(di::Container& c, FactoryFormsId best = FactoryFormsId::none) {
    return TaskGenerator().GetFreeGameModeTask(c.Resolve<DecorsConfigHolder>(), c.Resolve<ColorsConfigHolder>(),
                                               c.Resolve<FormsConfigHolder>(), c.Resolve<StrewsConfigHolder>(), best);
  }

  // Every content id the order names, checked against the catalogue's lock.
  static int LockedItems(di::Container& c, const factory::TaskData& task) {
    // Counts uses rather than distinct items: a locked colour used for both dough and filling adds
    // 2. The lookups are dereferenced without a null check, so the order must hold all six typed
    // steps and a glaze list. Free-mode orders do, but those from GetNewTask may leave optional
    // steps out.
    auto& colors = c.Resolve<ColorsConfigHolder>();
    int locked = 0;
    auto color = [&](int id) { locked += colors.locked(static_cast<factory::FactoryColorsId>(id)); };
    color(task.GetStepData<factory::DoughColorStepData>(FactoryGamePhase::doughColor)->ColorId);
    color(task.GetStepData<factory::FillingStepData>(FactoryGamePhase::filling)->ColorId);
    for (int id : *task.GetStepData<factory::GlazeStepData>(FactoryGamePhase::glaze)->ColorIds) color(id);
    locked += c.Resolve<FormsConfigHolder>().locked(
        static_cast<FactoryFormsId>(task.GetStepData<factory::DoughFormStepData>(FactoryGamePhase::doughForm)->FormId));
    locked += c.Resolve<StrewsConfigHolder>().locked(
        static_cast<factory::FactoryStrewsId>(task.GetStepData<factory::StrewStepData>(FactoryGamePhase::strew)->StrewId));
    for (int id : task.GetStepData<factory::DecorStepData>(FactoryGamePhase::decor)->DecorIds)
      locked += c.Resolve<DecorsConfigHolder>().locked(static_cast<factory::FactoryDecorsId>(id));
    return locked;
  }
};

TEST_F(TaskGeneratorTest, FreeModeOrderHasAllFourteenPhasesOfOpenContent) {
  auto& c = Content();
  // At zero cakes, content that opens with progress is still locked, so a locked item slipping
  // into an order would show in LockedItems.
  SetCakeCount(0);
  for (int i = 0; i < 40; ++i) {
    auto task = FreeOrder(c);
    // Must stop the test on failure, since the loop below indexes the steps by position.
    ASSERT_EQ(task->Steps.size(), 14u);
    auto phases = core::EnumUtil::GetValues<FactoryGamePhase>();
    for (size_t s = 0; s < phases.size(); ++s) EXPECT_EQ(task->Steps[s]->GamePhase, phases[s]);
    // A free-mode order still carries the ads kind, which is why its reward is 5 stars and not the
    // 3 of TaskType::free.
    EXPECT_EQ(task->TaskType, factory::TaskType::ads);
    EXPECT_EQ(task->WpId, -1);
    EXPECT_EQ(task->StarReward(), 5);

    const auto* form = task->GetStepData<factory::DoughFormStepData>(FactoryGamePhase::doughForm);
    const auto* glaze = task->GetStepData<factory::GlazeStepData>(FactoryGamePhase::glaze);
    ASSERT_TRUE(glaze->ColorIds.has_value());
    // The number of layers follows from the form drawn in the same order, so the form has to be
    // known before the glaze is made.
    EXPECT_EQ(static_cast<int>(glaze->ColorIds->size()),
              factory::AppCommonData::FormsDictionary().GetForm(form->FormId)->GlazeLayersCount());
    std::set<int> layers(glaze->ColorIds->begin(), glaze->ColorIds->end());
    EXPECT_EQ(layers.size(), glaze->ColorIds->size()) << "layers differ while open colours last";
    const auto& decor = task->GetStepData<factory::DecorStepData>(FactoryGamePhase::decor)->DecorIds;
    EXPECT_TRUE(decor.size() == 1 || decor.size() == 2);
    EXPECT_EQ(LockedItems(c, *task), 0) << task->ToString();
  }
}

TEST_F(TaskGeneratorTest, TheSameSeedGivesTheSameOrder) {
  auto& c = Content();
  engine::Random::InitState(77);
  const std::string first = FreeOrder(c)->ToString();
  // The second draw continues the random sequence of the first. After one reset both must come
  // again in the same order, so the number of random calls per order counts too.
  const std::string second = FreeOrder(c)->ToString();
  engine::Random::InitState(77);
  EXPECT_EQ(FreeOrder(c)->ToString(), first);
  EXPECT_EQ(FreeOrder(c)->ToString(), second);
}

TEST_F(TaskGeneratorTest, ABestFormFixesTheFormAndOpensAllOtherContent) {
  auto& c = Content();
  SetCakeCount(0);
  // Summed over thirty orders, because a single random order may happen to use open content only.
  int locked = 0;
  for (int i = 0; i < 30; ++i) {
    auto task = FreeOrder(c, FactoryFormsId::Plimzo);
    EXPECT_EQ(task->GetStepData<factory::DoughFormStepData>(FactoryGamePhase::doughForm)->FormId,
              static_cast<int>(FactoryFormsId::Plimzo));
    locked += LockedItems(c, *task);
  }
  EXPECT_GT(locked, 1) << "content still locked by progress shows up in best-form orders";
}

TEST_F(TaskGeneratorTest, GlazeLayersRunOutOfEligibleColoursIntoRed) {
  // Two colours are open at zero cakes, while red needs nine. That is one colour short for the
  // three layers of Screw.
  Overlay({{"ConfigHolders/ColorsConfigHolder.json",
            factory_tests::ColorsHolder(factory_tests::ColorRow("green", 0) + "," + factory_tests::ColorRow("blue", 0) +
                                        "," + factory_tests::ColorRow("red", 9))}});
  auto& colors = Content().Resolve<ColorsConfigHolder>();
  SetCakeCount(0);
  ASSERT_EQ(factory::AppCommonData::FormsDictionary().GetForm(FactoryFormsId::Screw)->GlazeLayersCount(), 3);

  factory::GlazeStepData glaze(FactoryGamePhase::glaze, colors, static_cast<int>(FactoryFormsId::Screw), FactoryFormsId::none);
  ASSERT_TRUE(glaze.ColorIds.has_value());
  ASSERT_EQ(glaze.ColorIds->size(), 3u);
  // The two open colours may come in either order, so they are compared as a set. The third layer
  // finds the pool used up and falls back to id 0, red, even though red is locked here.
  EXPECT_EQ(std::set<int>(glaze.ColorIds->begin(), glaze.ColorIds->begin() + 2), (std::set<int>{3, 4}));
  EXPECT_EQ((*glaze.ColorIds)[2], 0);

  // Form id 99 is unknown, so no layer count can be found and the list stays absent instead of
  // empty.
  factory::GlazeStepData unknownForm(FactoryGamePhase::glaze, colors, 99, FactoryFormsId::none);
  EXPECT_FALSE(unknownForm.ColorIds.has_value());
}

TEST_F(TaskGeneratorTest, DecorStepsHoldOneOrTwoPieces) {
  auto& decors = Content().Resolve<DecorsConfigHolder>();
  std::set<size_t> sizes;
  for (int i = 0; i < 50; ++i)
    sizes.insert(factory::DecorStepData(FactoryGamePhase::decor, decors, FactoryFormsId::none).DecorIds.size());
  // Both sizes have to turn up within the fifty draws, and no other size may.
  EXPECT_EQ(sizes, (std::set<size_t>{1, 2}));
}

TEST_F(TaskGeneratorTest, DynamicPhasesKeepTwoThreeOrFiveOptionalSteps) {
  TaskGenerator generator;
  const std::vector<FactoryGamePhase> all = {FactoryGamePhase::doughColor, FactoryGamePhase::filling,
                                             FactoryGamePhase::glaze, FactoryGamePhase::strew, FactoryGamePhase::decor};
  for (int i = 0; i < 10; ++i) {
    // The kind of order sets how many of the five optional phases are kept: 2, 3 or all. For inApp
    // the whole list is compared, so its order matters as well.
    EXPECT_EQ(generator.GetDynamicPhases(factory::TaskType::free).size(), 2u);
    EXPECT_EQ(generator.GetDynamicPhases(factory::TaskType::ads).size(), 3u);
    EXPECT_EQ(generator.GetDynamicPhases(factory::TaskType::inApp), all);
  }
  auto& c = Content();
  auto task = generator.GetNewTask(factory::TaskType::free, c.Resolve<ColorsConfigHolder>(), c.Resolve<DecorsConfigHolder>(),
                                   c.Resolve<FormsConfigHolder>(), c.Resolve<StrewsConfigHolder>(), 12, FactoryFormsId::none);
  // The five optional phases leave 14 - 5 = 9 fixed ones, and two are added for the free kind. The
  // form is among the fixed ones, so its step can be relied on.
  EXPECT_EQ(task->Steps.size(), 11u) << "nine fixed phases and two optional ones";
  EXPECT_NE(task->GetStepData<factory::DoughFormStepData>(FactoryGamePhase::doughForm), nullptr);
  EXPECT_EQ(task->WpId, 12);
}

TEST_F(TaskGeneratorTest, WithNothingOpenTheOrderDrawsFromAllRows) {
  // Both rows need more than zero cakes, so nothing is open and the draw falls back to the locked
  // rows: violet is id 6 and orange id 1.
  Overlay({{"ConfigHolders/ColorsConfigHolder.json",
            factory_tests::ColorsHolder(factory_tests::ColorRow("violet", 5) + "," + factory_tests::ColorRow("orange", 6))}});
  auto& c = Content();
  SetCakeCount(0);
  // Cleared first, so that the message found below can only come from this order.
  engine::Log::Clear();
  auto task = FreeOrder(c);
  const int dough = task->GetStepData<factory::DoughColorStepData>(FactoryGamePhase::doughColor)->ColorId;
  EXPECT_TRUE(dough == 6 || dough == 1) << dough;
  EXPECT_TRUE(engine::Log::Contains("log", "no open colours"));
}

TEST_F(TaskGeneratorTest, WithAnEmptyCatalogueTheOrderUsesIdZero) {
  // All four catalogues are emptied, so even the fallback to locked rows finds nothing and the ids
  // end at 0.
  Overlay({{"ConfigHolders/ColorsConfigHolder.json", factory_tests::ColorsHolder("")},
           {"ConfigHolders/StrewsConfigHolder.json", R"({"_strewsConfigs":[]})"},
           {"ConfigHolders/DecorsConfigHolder.json", R"({"_decorsConfigs":[]})"},
           {"ConfigHolders/FormsConfigHolder.json", R"({"_formsConfigs":[]})"}});
  auto& c = Content();
  engine::Log::Clear();
  auto task = FreeOrder(c);
  EXPECT_EQ(task->GetStepData<factory::DoughColorStepData>(FactoryGamePhase::doughColor)->ColorId, 0);
  EXPECT_EQ(task->GetStepData<factory::DoughFormStepData>(FactoryGamePhase::doughForm)->FormId, 0);
  EXPECT_EQ(task->GetStepData<factory::StrewStepData>(FactoryGamePhase::strew)->StrewId, 0);
  for (int id : task->GetStepData<factory::DecorStepData>(FactoryGamePhase::decor)->DecorIds) EXPECT_EQ(id, 0);
  // Form 0 takes one glaze layer; an empty pool gives red.
  EXPECT_EQ(*task->GetStepData<factory::GlazeStepData>(FactoryGamePhase::glaze)->ColorIds, std::vector<int>{0});
  EXPECT_TRUE(engine::Log::Contains("log", "no colours in the catalogue"));
}

}  // namespace
