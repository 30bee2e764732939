// The autoplayer through the factory's later phases of a best-form order, which draws from all
// content: at each progress step it touches only items the catalogue has opened, and what the
// cake ends up with is open content only.
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "core/CakeCount.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "factory/CakeboxController.h"
#include "factory/DecorStepData.h"
#include "factory/FactoryBaseButton.h"
#include "factory/FactoryPanelPartBoughDye.h"
#include "factory/FactoryPanelPartDecor.h"
#include "factory/FactoryPanelPartStrew.h"
#include "factory/GlazeStepData.h"
#include "factory/LaterPhasesFixture.h"
#include "factory/StrewStepData.h"

namespace factory_run_tests {
namespace {

using factory::FactoryGamePhase;

/// Whether any live object of that name is an item locked by progress.
bool LockedItemNamed(engine::World& world, const std::string& name) {
  for (engine::GameObject* go : world.AllObjects()) {
    if (!go->alive() || go->name != name) continue;
    if (auto* decor = go->GetComponent<factory::FactoryPanelPartDecor>(); decor && !decor->IsAvailable()) return true;
    if (auto* jar = go->GetComponent<factory::FactoryPanelPartStrew>(); jar && !jar->IsAvailable()) return true;
    if (auto* flask = go->GetComponent<factory::FactoryPanelPartBoughDye>(); flask && !flask->IsAvailable()) return true;
    if (auto* button = go->GetComponent<factory::FactoryBaseButton>(); button && !button->IsAvailable()) return true;
  }
  return false;
}

class LockedContentAutoplayTest : public LaterPhasesFixture {};

TEST_F(LockedContentAutoplayTest, ABestFormOrderAsksForLockedItemsAndThePlayerTouchesAndPlacesOnlyOpenOnes) {
  // Darkblue opens at 8, the mix of all strews at 11, decor11 at 14; decor2 and yellow are open.
  const std::vector<int> glaze{5, 2, 0}, decor{10, 1};
  const int strew = 5;
  for (int cakeCount : {0, 4, 7}) {
    SCOPED_TRACE("CakeCount " + std::to_string(cakeCount));
    TearDown();
    SetUp();
    engine::PlayerPrefs::SetInt(core::CakeCount::PrefsKey, cakeCount);
    std::vector<StepPtr> steps{
        std::make_shared<factory::DoughFormStepData>(FactoryGamePhase::doughForm, kThreeLayerForm),
        std::make_shared<factory::GlazeStepData>(FactoryGamePhase::glaze, glaze),
        std::make_shared<factory::StrewStepData>(FactoryGamePhase::strew, strew),
        std::make_shared<factory::DecorStepData>(FactoryGamePhase::decor, decor)};
    for (int p = static_cast<int>(FactoryGamePhase::pallet); p <= static_cast<int>(FactoryGamePhase::boxRibbon); ++p)
      steps.push_back(std::make_shared<factory::BaseStepData>(static_cast<FactoryGamePhase>(p)));
    LoadOrder(steps, {FactoryGamePhase::doughForm});

    auto& c = world->projectContainer();
    const auto& colors = c.Resolve<factory::ColorsConfigHolder>();
    const auto& strews = c.Resolve<factory::StrewsConfigHolder>();
    const auto& decors = c.Resolve<factory::DecorsConfigHolder>();
    ASSERT_TRUE(colors.locked(factory::FactoryColorsId::darkblue));
    ASSERT_TRUE(strews.locked(factory::FactoryStrewsId::all));
    ASSERT_TRUE(decors.locked(factory::FactoryDecorsId::decor11));

    // Each touch is checked as it starts, while the touched item is still in its place.
    app::Autoplay autoplay;
    size_t checked = 0;
    bool kept = false;
    for (double t = 0; t < 200 && !kept; t += world->frameSeconds()) {
      autoplay.Update(*world);
      for (; checked < autoplay.taps().size(); ++checked)
        EXPECT_FALSE(LockedItemNamed(*world, autoplay.taps()[checked])) << "touched " << autoplay.taps()[checked];
      world->Step();
      kept = factory::CakeboxController::CakeBoxController() != nullptr;
    }
    ASSERT_TRUE(kept) << "the run did not end";

    const auto& record = Controller().ComparingData();
    for (int id : record.Glaze()) EXPECT_FALSE(colors.locked(static_cast<factory::FactoryColorsId>(id))) << "glaze " << id;
    EXPECT_FALSE(strews.locked(static_cast<factory::FactoryStrewsId>(record.Strew()))) << "strew " << record.Strew();
    EXPECT_EQ(record.Decor(), std::vector<int>{1}) << "only the open ordered piece is placed";
  }
}

}  // namespace
}  // namespace factory_run_tests
