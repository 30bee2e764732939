// The autoplayer through the first five factory phases of a seeded order, by touches only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "factory/FactoryGamePhaseGlaze.h"
#include "factory/DoughColorStepData.h"
#include "factory/DoughFormStepData.h"
#include "factory/FillingStepData.h"
#include "factory/RunSceneFixture.h"

namespace {

using factory::FactoryGamePhase;

class FactoryAutoplayTest : public factory_run_tests::RunSceneFixture {
 protected:
  int Tapped(const std::string& name) const {
    return static_cast<int>(std::count(autoplay.taps().begin(), autoplay.taps().end(), name));
  }
  app::Autoplay autoplay;
};

TEST_F(FactoryAutoplayTest, PlaysDoughToBakingMakingWhatTheGuidesPreviewShows) {
  // No order handed over: the guide makes a free-mode one from the seeded generator.
  factory::StaticData::Current().CurrentTaskData.reset();
  keepScenePhases = true;
  Load({});
  double played = 0;
  // Up to the glaze: the later phases have their own strategies.
  auto glazing = [this] { return Controller().GetCurrentPhaseAs<factory::FactoryGamePhaseGlaze>() != nullptr; };
  for (; played < 200 && !glazing(); played += world->frameSeconds()) {
    autoplay.Update(*world);
    world->Step();
  }
  ASSERT_TRUE(glazing()) << "the baking did not end";

  int ingredients = 0;
  for (const auto& t : autoplay.taps()) ingredients += t.rfind("DoughCooking", 0) == 0;
  EXPECT_EQ(ingredients, 9);
  for (const char* machine : {"Mixer", "MixedDough", "Furnace"}) EXPECT_EQ(Tapped(machine), 1) << machine;
  EXPECT_EQ(Tapped("SpeedUpButton"), 0);
  EXPECT_EQ(Tapped("FactoryGoToNextPhaseButton"), 3);

  const auto& order = *factory::StaticData::Current().CurrentTaskData;
  const auto& made = Controller().ComparingData();
  EXPECT_EQ(made.DoughColor(), order.GetStepData<factory::DoughColorStepData>(FactoryGamePhase::doughColor)->ColorId);
  EXPECT_EQ(made.DoughForm(), order.GetStepData<factory::DoughFormStepData>(FactoryGamePhase::doughForm)->FormId);
  EXPECT_EQ(made.Filling(), order.GetStepData<factory::FillingStepData>(FactoryGamePhase::filling)->ColorId);
}

}  // namespace
