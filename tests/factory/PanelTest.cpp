/*
 * Checks how the panel controller, the colour panel and the next-step button work together in a
 * running factory scene. A choice passes from the panel to its subscribers, and a test phase
 * records it only while working. The same choice briefly blocks the button, and the controller
 * decides which panel slides in or out. The tests step the clock to just before and just after
 * each delay.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RunSceneFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "factory/FactoryGamePanelColor.h"
#include "factory/FactoryGamePanelController.h"
#include "physics/Collider.h"

namespace factory_run_tests {
namespace {

using factory::FactoryGamePhase;
using factory::FactoryGamePhaseState;

class PanelTest : public RunSceneFixture {
 protected:
  factory::FactoryGamePanelColor& Colors() {
    return *engine::GameObject::Find("ColorsPanel")->GetComponent<factory::FactoryGamePanelColor>();
  }
  factory::FactoryGamePanelController& Panels() { return *factory::FactoryGamePanelController::Instance(); }
};

TEST_F(PanelTest, ColourChoicesReachOnlyAWorkingPhase) {
  factory::StaticData::Current().CurrentTaskData = OrderOf({FactoryGamePhase::filling, FactoryGamePhase::glaze});
  // Runs while the scene is being built, when the phases exist but the run has not begun, so the
  // one second times hold from the first entry.
  Load({FactoryGamePhase::filling, FactoryGamePhase::glaze}, [this](engine::SceneBuilder&) {
    phases[0]->enterTime = 1;
    phases[0]->exitTime = 1;
  });
  TestPhase& filling = *phases[0];
  TestPhase& glaze = *phases[1];

  ASSERT_EQ(filling.State(), FactoryGamePhaseState::Entering);
  Colors().ChooseColor(1);
  Advance(1.1);
  ASSERT_EQ(filling.State(), FactoryGamePhaseState::Working);
  Colors().ChooseColor(2);
  filling.Exit();
  ASSERT_EQ(filling.State(), FactoryGamePhaseState::Exiting);
  Colors().ChooseColor(3);
  ASSERT_TRUE(world->AdvanceUntil([&] { return glaze.State() == FactoryGamePhaseState::Working; }, 3));
  Colors().ChooseColor(4);

  // Choice 1 came during entering and choice 3 during exiting, so both are dropped; 2 and 4 each
  // reach just the phase working at the time.
  EXPECT_EQ(filling.chosenColors, std::vector<int>{2});
  EXPECT_EQ(glaze.chosenColors, std::vector<int>{4});
}

TEST_F(PanelTest, AChoiceKeepsTheNextStepButtonUnpressableForHalfASecond) {
  Load({});
  NextButton().Show(0);
  Advance(0.6);
  ASSERT_TRUE(NextButton().IsReady());

  Colors().ChooseColor(1);
  EXPECT_FALSE(NextButton().IsReady());
  Advance(0.3);
  Colors().ChooseColor(2);
  Advance(0.25);  // 0.55 s after the first choice: its delayed switch-on has run
  // The second choice, made at 0.3 s, does not prolong the block: the switch-on from the first
  // still runs at 0.5 s.
  EXPECT_TRUE(NextButton().IsReady());
}

TEST_F(PanelTest, APanelSlidesInWithItsCollidersOffAndIsDestroyedOnlyAfterSlidingOut) {
  Load({}, [](engine::SceneBuilder&) {
    // The button is created below the sliding object, which gives the panel a collider to switch
    // off and on.
    auto* item = engine::GameObject::Create("ColorButton", &engine::GameObject::Find("ColorsPanelSlide")->transform());
    item->AddComponent<engine::BoxCollider>();
  });
  auto* slide = Colors()._panel.get();
  auto* item = engine::GameObject::Find("ColorButton")->GetComponent<engine::BoxCollider>();

  Panels().Show(FactoryGamePhase::glaze);
  EXPECT_EQ(Panels().CurrentPanel(), &Colors());
  EXPECT_FALSE(item->enabled());
  Advance(0.45);
  EXPECT_FALSE(item->enabled());
  Advance(0.1);
  EXPECT_TRUE(item->enabled());
  EXPECT_FLOAT_EQ(slide->transform().localPosition().y, 0);

  Panels().Hide(true);
  EXPECT_EQ(Panels().CurrentPanel(), nullptr);
  EXPECT_FALSE(item->enabled());
  Advance(0.45);
  // Hidden with true, the panel must survive its 0.5 s slide: it still exists at 0.45 s and is
  // gone at 0.55 s.
  EXPECT_TRUE(Colors()._panel);
  Advance(0.1);
  EXPECT_FALSE(Colors()._panel);
}

TEST_F(PanelTest, APhaseWithoutAPanelGetsAnErrorLineAndNoPanel) {
  Load({});
  // Cleared after loading, so the line found below can only come from this Show.
  engine::Log::Clear();
  Panels().Show(FactoryGamePhase::pallet);
  EXPECT_EQ(Panels().CurrentPanel(), nullptr);
  EXPECT_TRUE(engine::Log::Contains("log", "В справочнике нет панели для фазы: pallet"));
}

}  // namespace
}  // namespace factory_run_tests
