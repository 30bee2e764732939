// The autoplayer through the factory's later phases, reading only the screen: the glaze
// colours, the strew and the decor the guide's preview shows, any open box choices.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "core/CakeCount.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "factory/CakeboxController.h"
#include "factory/DecorStepData.h"
#include "factory/GlazeStepData.h"
#include "factory/StrewStepData.h"
#include "factory/LaterPhasesFixture.h"

namespace factory_run_tests {
namespace {

using factory::FactoryGamePhase;

class AutoplayFactoryTest : public LaterPhasesFixture {
 protected:
  /// The app's loop with the autoplayer in it, until the box is kept or time runs out.
  bool PlayUntilBoxKept(app::Autoplay& autoplay, double seconds) {
    // Time is counted in simulated frames. The autoplayer moves before each step, so the world
    // handles its move in the same pass, and the box is looked for after the step. Running out of
    // time returns false, which the caller's assertion turns into a failure.
    for (double t = 0; t < seconds; t += world->frameSeconds()) {
      autoplay.Update(*world);
      world->Step();
      if (factory::CakeboxController::CakeBoxController()) return true;
    }
    return false;
  }
};

TEST_F(AutoplayFactoryTest, ThePlayerFollowsThePreviewFromTheGlazeToTheRibbon) {
  engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, 0);
  std::vector<StepPtr> steps{
      std::make_shared<factory::DoughFormStepData>(FactoryGamePhase::doughForm, kThreeLayerForm),
      std::make_shared<factory::GlazeStepData>(FactoryGamePhase::glaze, std::vector<int>{2, 3, 0}),
      std::make_shared<factory::StrewStepData>(FactoryGamePhase::strew, 1),
      std::make_shared<factory::DecorStepData>(FactoryGamePhase::decor, std::vector<int>{2, 1})};
  // The remaining phases need no data of their own, so plain steps cover them. The loop walks the
  // enum's values as integers, both ends included, and relies on their order: a phase added in
  // between would join the run and the expected log below.
  for (int p = static_cast<int>(FactoryGamePhase::pallet); p <= static_cast<int>(FactoryGamePhase::boxRibbon); ++p)
    steps.push_back(std::make_shared<factory::BaseStepData>(static_cast<FactoryGamePhase>(p)));
  // The checks read the run back from the log, so tracing goes on before the order loads.
  engine::Log::SetTracing(true);
  LoadOrder(steps, {FactoryGamePhase::doughForm});

  app::Autoplay autoplay;
  ASSERT_TRUE(PlayUntilBoxKept(autoplay, 200));

  std::vector<std::string> lines, drags;
  for (const auto& line : engine::Log::Lines("factory")) lines.push_back(line.text);
  for (const auto& line : engine::Log::Lines("autoplay"))
    if (line.text.starts_with("drag ")) drags.push_back(line.text);
  // The full list fixes both the order of the phases and that none is entered twice.
  EXPECT_EQ(lines, (std::vector<std::string>{"phase doughForm", "phase glaze", "phase strew", "phase decor", "phase pallet",
                                             "phase photo", "phase boxCase", "phase boxPattern", "phase boxPatternColor",
                                             "phase boxRibbon", "run end", "result 100"}));
  EXPECT_EQ(drags.size(), 3u);
  for (const auto& d : drags) EXPECT_TRUE(d.ends_with(" -> FactoryCake")) << d;
  const auto& record = Controller().ComparingData();
  // Glaze is compared in order, unlike the decor below.
  EXPECT_EQ(record.Glaze(), (std::vector<int>{2, 3, 0}));
  EXPECT_EQ(record.Strew(), 1);
  std::vector<int> decor = record.Decor();
  // The pieces may be placed in any order: the step asks for 2 then 1, and both sides are compared
  // sorted.
  std::sort(decor.begin(), decor.end());
  EXPECT_EQ(decor, (std::vector<int>{1, 2}));
  EXPECT_EQ(popups->asked, std::vector<ui::PopupId>{ui::PopupId::ZindlesTablet});
}

}  // namespace
}  // namespace factory_run_tests
