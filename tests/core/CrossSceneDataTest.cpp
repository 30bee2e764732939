/*
 * Checks the data that has to pass from one scene to the next. An AppCommonData object holds the
 * order it has drawn, while the completed task, its cake, the task list and the content tables are
 * reached through static calls and do not depend on any one holder. StaticData keeps the player's
 * choices and a slot for each client's order. The scenes here are empty, since loading them is
 * enough to show what survives; NewOrder supplies the configs from the project container.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/FreemiumContentService.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "factory/AppCommonData.h"
#include "factory/ColorsConfigHolder.h"
#include "factory/DecorsConfigHolder.h"
#include "factory/FormsConfigHolder.h"
#include "factory/StaticData.h"
#include "factory/StrewsConfigHolder.h"
#include "support/WorldFixture.h"

namespace {

using core::ClientsId;

class CrossSceneDataTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    world->BuildProjectContainer([](di::Container& c) {
      c.BindInterfacesAndSelfTo<core::FreemiumContentService>().AsSingle();
      c.Bind<factory::ColorsConfigHolder>().FromResource(factory::ColorsConfigHolder::ResourcePath);
      c.Bind<factory::FormsConfigHolder>().FromResource(factory::FormsConfigHolder::ResourcePath);
      c.Bind<factory::StrewsConfigHolder>().FromResource(factory::StrewsConfigHolder::ResourcePath);
      c.Bind<factory::DecorsConfigHolder>().FromResource(factory::DecorsConfigHolder::ResourcePath);
    });
    world->RegisterScene("Factory", [](engine::SceneBuilder&) {});
    world->RegisterScene("Runner", [](engine::SceneBuilder&) {});
  }

  // The holder draws its order on the first call and returns the same pointer afterwards, so a
  // test that needs two orders needs two holders.
  factory::AppCommonData::TaskPtr NewOrder(factory::AppCommonData& holder) {
    auto& c = world->projectContainer();
    return holder.CurrentTask(c.Resolve<factory::DecorsConfigHolder>(), c.Resolve<factory::ColorsConfigHolder>(),
                              c.Resolve<factory::FormsConfigHolder>(), c.Resolve<factory::StrewsConfigHolder>(),
                              factory::FactoryFormsId::none);
  }
};

TEST_F(CrossSceneDataTest, StaticDataStartsWithNoChoicesAndEveryClientOfTheCycle) {
  EXPECT_EQ(factory::StaticData::Current().ChoosenClient, ClientsId::none);
  // none is 6 and not 0, so a zero-initialised ClientsId does not mean "no client".
  EXPECT_EQ(static_cast<int>(factory::StaticData::Current().ChoosenClient), 6);
  EXPECT_EQ(factory::StaticData::Current().ChoosenZindle, core::ZindlesId::none);
  EXPECT_EQ(factory::StaticData::Current().GnashlingId, core::GnashlingsId::none);
  EXPECT_FALSE(factory::StaticData::Current().SmallCycleCompleted);
  EXPECT_EQ(factory::StaticData::Current().CurrentTaskData, nullptr);
  ASSERT_EQ(factory::StaticData::Current().TasksOnThisCycle.size(), 5u);
  for (ClientsId id : {ClientsId::Mamwell, ClientsId::Gnashlings, ClientsId::Padrick, ClientsId::Nessa, ClientsId::Tolly}) {
    // A client without an order has an entry holding null, which is not the same as a missing
    // entry. The assert comes first because at() throws on a missing key.
    ASSERT_TRUE(factory::StaticData::Current().TasksOnThisCycle.contains(id));
    EXPECT_EQ(factory::StaticData::Current().TasksOnThisCycle.at(id), nullptr);
  }
}

TEST_F(CrossSceneDataTest, OneHolderKeepsItsOrderAndEveryNewHolderMakesANewOne) {
  factory::AppCommonData first;
  auto order = NewOrder(first);
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->Steps.size(), 14u);
  EXPECT_EQ(NewOrder(first), order);

  factory::AppCommonData second;
  auto other = NewOrder(second);
  EXPECT_NE(other, order);
  // Compares the contents as well as the address, so it depends on two draws in a row not coming
  // out alike.
  EXPECT_NE(other->ToString(), order->ToString()) << "a freshly drawn order";
}

TEST_F(CrossSceneDataTest, CompletedCakeIsDetachedAndSurvivesASceneChange) {
  world->LoadScene("Factory");
  Step();
  auto* line = engine::GameObject::Create("conveyor");
  // The box starts as a child of the conveyor, as it would otherwise go down with its parent when
  // the scene changes.
  auto* box = engine::GameObject::Create("cakeBox", &line->transform());
  factory::AppCommonData holder;
  auto order = NewOrder(holder);

  // This call takes the box off its parent and keeps it through the load, so it must come before
  // LoadScene.
  factory::AppCommonData::SetCompletedTask(order, &box->transform());
  world->LoadScene("Runner");
  Step();

  // The conveyor being gone proves that the load really cleared the old scene, so the box did not
  // survive by chance.
  EXPECT_EQ(engine::GameObject::Find("conveyor"), nullptr);
  ASSERT_NE(factory::AppCommonData::CompletedTaskCake(), nullptr);
  EXPECT_EQ(factory::AppCommonData::CompletedTaskCake(), box);
  EXPECT_EQ(box->transform().parent(), nullptr);
  EXPECT_EQ(factory::AppCommonData::CompletedTask(), order);

  // The city's completion clears both and destroys the cake itself.
  factory::AppCommonData::SetCompletedTask(nullptr, nullptr);
  EXPECT_EQ(factory::AppCommonData::CompletedTask(), nullptr);
  EXPECT_EQ(factory::AppCommonData::CompletedTaskCake(), nullptr);
  EXPECT_NE(engine::GameObject::Find("cakeBox"), nullptr) << "clearing touches no object";
  // Neither a scene load nor clearing the task removes the box any more, so whoever clears the
  // task must also destroy it.
  engine::Destroy(box);
  Step();
}

// Adding one order twice and another once gives 2 entries, not 3. Removing the first order twice
// leaves 1, because the second removal finds nothing and does no harm.
TEST_F(CrossSceneDataTest, TaskListHoldsEachOrderOnce) {
  factory::AppCommonData a, b;
  auto one = NewOrder(a);
  auto two = NewOrder(b);
  factory::AppCommonData::AddTask(one);
  factory::AppCommonData::AddTask(one);
  factory::AppCommonData::AddTask(two);
  EXPECT_EQ(factory::AppCommonData::TasksList().size(), 2u);
  factory::AppCommonData::RemoveTask(one);
  factory::AppCommonData::RemoveTask(one);
  ASSERT_EQ(factory::AppCommonData::TasksList().size(), 1u);
  EXPECT_EQ(factory::AppCommonData::TasksList().front(), two);
  // The list is static, so the test takes its last order out again.
  factory::AppCommonData::RemoveTask(two);
}

TEST_F(CrossSceneDataTest, ContentTablesAreLoadedOnceAndShared) {
  // This first access happens while the resource roots are still in place; the addresses are kept
  // to show later that no new table was made.
  const auto* colors = &factory::AppCommonData::ColorsDictionary();
  const auto* forms = &factory::AppCommonData::FormsDictionary();
  ASSERT_NE(colors->GetColor(factory::FactoryColorsSet::glaze, factory::FactoryColorsId::blue), nullptr);

  // Later reads, in another scene and with the resources gone, reuse the loaded tables.
  world->LoadScene("Runner");
  Step();
  auto empty = dataDir / "no-resources";
  std::filesystem::create_directories(empty);
  // From here on a second load would find no files, so correct answers can only come from the
  // tables already in memory.
  engine::Settings::Get().resourceRoots = {empty};
  EXPECT_EQ(&factory::AppCommonData::ColorsDictionary(), colors);
  EXPECT_EQ(&factory::AppCommonData::FormsDictionary(), forms);
  // The same address alone would not rule out a table emptied in place, so a colour and a form are
  // looked up as well.
  EXPECT_NE(factory::AppCommonData::ColorsDictionary().GetColor(factory::FactoryColorsSet::glaze, factory::FactoryColorsId::blue),
            nullptr);
  EXPECT_NE(factory::AppCommonData::FormsDictionary().GetForm(factory::FactoryFormsId::Car), nullptr);
}

}  // namespace
