/*
 * Checks what an order derives from its kind and its list of steps: the star reward, the lookup of
 * a step and the text form. The reward depends on the kind alone, while GetStepData searches the
 * steps by phase and record type together and gives null when either fails.
 */
#include <gtest/gtest.h>

#include <memory>

#include "factory/DoughColorStepData.h"
#include "factory/DoughFormStepData.h"
#include "factory/GlazeStepData.h"
#include "factory/TaskData.h"
#include "support/WorldFixture.h"

namespace {

using factory::FactoryGamePhase;
using factory::TaskData;
using factory::TaskType;

class TaskDataTest : public testing_support::WorldFixture {};

TEST_F(TaskDataTest, StarRewardComesFromTheKindOfOrder) {
  struct Case {
    TaskType type;
    int stars;
  };
  // The step lists are empty, so only the kind can matter. The value 7 matches none of the three
  // named kinds and earns 0.
  for (Case c : {Case{TaskType::free, 3}, Case{TaskType::ads, 5}, Case{TaskType::inApp, 10},
                 Case{static_cast<TaskType>(7), 0}})
    EXPECT_EQ(TaskData({}, c.type, -1).StarReward(), c.stars) << static_cast<int>(c.type);
}

TEST_F(TaskDataTest, StepLookupNeedsBothThePhaseAndTheRecordType) {
  TaskData task({std::make_shared<factory::DoughColorStepData>(FactoryGamePhase::doughColor, 4),
                 std::make_shared<factory::DoughFormStepData>(FactoryGamePhase::doughForm, 2)},
                TaskType::ads, -1);
  ASSERT_NE(task.GetStepData<factory::DoughColorStepData>(FactoryGamePhase::doughColor), nullptr);
  EXPECT_EQ(task.GetStepData<factory::DoughColorStepData>(FactoryGamePhase::doughColor)->ColorId, 4);
  EXPECT_EQ(task.GetStepData<factory::DoughColorStepData>(FactoryGamePhase::doughForm), nullptr);
  EXPECT_EQ(task.GetStepData<factory::GlazeStepData>(FactoryGamePhase::glaze), nullptr);
  // The stored record is a DoughFormStepData; asking for its base type finds it as well, so the
  // type test accepts derived records.
  EXPECT_NE(task.GetStepData<factory::BaseStepData>(FactoryGamePhase::doughForm), nullptr);
}

TEST_F(TaskDataTest, TextFormHasAHeaderAndSeparatorsBetweenSteps) {
  TaskData task({std::make_shared<factory::DoughColorStepData>(FactoryGamePhase::doughColor, 4),
                 std::make_shared<factory::GlazeStepData>(FactoryGamePhase::glaze, std::vector<int>{0, 7})},
                TaskType::ads, -1);
  // The separator stands between steps only, with none after the last. Glaze layers are numbered
  // from one.
  EXPECT_EQ(task.ToString(),
            "+++++ TaskType = ads +++++\n"
            "Phase = doughColor\ndough = blue"
            "\n------------------\n"
            "Phase = glaze\n1.glaze = red, 2.glaze = white");
}

}  // namespace
