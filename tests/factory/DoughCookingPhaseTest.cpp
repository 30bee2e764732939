// The dough cooking phase in the factory scene: nine ingredients fill the bowl, a touch on the
// mixer mixes, and a touch on the dough after the bowl has left ends the phase.
#include <string>
#include <vector>

#include "RunSceneFixture.h"
#include "content/FactoryPhases.h"
#include "factory/FactoryCake.h"
#include "factory/FactoryGamePanel.h"
#include "factory/FactoryGamePhaseDoughCooking.h"
#include "kit/Sprite.h"
#include "physics/Collider.h"

namespace {

using factory::FactoryGamePhase;
using factory::FactoryGamePhaseState;
using factory_run_tests::OrderOf;

class DoughCookingPhaseTest : public factory_run_tests::RunSceneFixture {
 protected:
  void SetUp() override {
    RunSceneFixture::SetUp();
    factory::StaticData::Current().CurrentTaskData = OrderOf({FactoryGamePhase::doughCooking});
    keepScenePhases = true;
    Load({});
    // The bowl has arrived and the panel is in place.
    ASSERT_TRUE(world->AdvanceUntil([this] { return Phase().State() == FactoryGamePhaseState::Working; }, 20));
    Advance(0.6);
  }

  factory::FactoryGamePhaseDoughCooking& Phase() {
    return *engine::GameObject::Find("DoughCookingPhase")->GetComponent<factory::FactoryGamePhaseDoughCooking>();
  }
  engine::GameObject& Mixer() { return *engine::GameObject::Find(content::kFactoryMixerName); }
  bool MixerArmed() { return Mixer().GetComponent<engine::Collider>()->enabled(); }
  engine::GameObject& MixedDough() { return *engine::GameObject::Find(content::kFactoryMixedDoughName); }

  /// The player drags the ingredient from the panel onto the cake.
  void DragOntoCake(const std::string& name) {
    engine::GameObject* item = engine::GameObject::Find(name);
    ASSERT_NE(item, nullptr) << name;
    auto from = engine::ScreenPointOf(*item);
    auto to = engine::ScreenPointOf(factory::FactoryCake::Instance()->gameObject());
    ASSERT_TRUE(from && to);
    engine::DragOnScreen(*world, *from, *to);
  }

  static std::vector<std::string> Ingredients() {
    std::vector<std::string> names;
    for (const char* kind : {"Butter", "Eggs", "Loose"})
      for (int i = 1; i <= 3; ++i) names.push_back(std::string("DoughCooking") + kind + "_" + std::to_string(i));
    return names;
  }
};

TEST_F(DoughCookingPhaseTest, TheNinthUseFillsTheBowlHidesThePanelAndArmsTheMixerHalfASecondLater) {
  EXPECT_NEAR(engine::GameObject::Find(content::kFactoryBowlName)->transform().position().x, 0, 0.2);
  const auto names = Ingredients();
  for (size_t i = 0; i < 8; ++i) {
    DragOntoCake(names[i]);
    Advance(1.6);
  }
  EXPECT_EQ(Phase().UsageCount(), 8);
  EXPECT_FALSE(MixerArmed());
  EXPECT_FALSE(Phase().IsExited());
  // A dropped-off ingredient counts nothing.
  engine::DragOnScreen(*world, *engine::ScreenPointOf(*engine::GameObject::Find(names[8])), {900, 900});
  Advance(1);
  EXPECT_EQ(Phase().UsageCount(), 8);

  DragOntoCake(names[8]);
  ASSERT_TRUE(world->AdvanceUntil([this] { return Phase().UsageCount() == 9; }, 3));
  EXPECT_FALSE(MixerArmed());
  // While the mixer is still moving into place a tap on it does nothing.
  Advance(0.3);
  ASSERT_TRUE(engine::Tap(*world, Mixer()));
  EXPECT_FALSE(Phase().IsExited());
  Advance(0.25);
  EXPECT_TRUE(MixerArmed());
  EXPECT_NEAR(Mixer().transform().localPosition().y, factory::FactoryGamePhaseDoughCooking::MixerShowY, 1e-3);
  const engine::Vector3 layer = engine::GameObject::Find("DoughLayer")->transform().localPosition();
  EXPECT_TRUE(engine::Approximately(layer, factory::FactoryGamePhaseDoughCooking::DoughLayerTopPos)) << layer.y;
  // The panel has slid out and is gone.
  Step();
  EXPECT_EQ(engine::GameObject::Find("IngredientsPanelSlide"), nullptr);
}

TEST_F(DoughCookingPhaseTest, OneTouchOnTheMixerExitsOnceAndOnlyTheDoughTouchEndsThePhase) {
  // All nine at once: some still pour when the ninth lands.
  for (const auto& name : Ingredients()) DragOntoCake(name);
  ASSERT_TRUE(world->AdvanceUntil([this] { return MixerArmed(); }, 5));
  EXPECT_EQ(Phase().UsageCount(), 9);

  // The finger goes down on the mixer and slides up: the touch beginning is enough.
  const auto onMixer = *engine::ScreenPointOf(Mixer());
  engine::Hold(true, onMixer);
  Step();
  EXPECT_TRUE(Phase().IsExited());
  EXPECT_FALSE(MixerArmed());
  engine::SendTouch({onMixer.x, onMixer.y + 300}, engine::TouchPhase::Moved);
  Step();
  engine::Hold(false, engine::Vector2{onMixer.x, onMixer.y + 300});
  Step();

  // The bowl leaves and the dough waits, lifted, for a touch.
  Advance(20);
  EXPECT_EQ(Phase().State(), FactoryGamePhaseState::Exiting);
  EXPECT_TRUE(popups->asked.empty());
  EXPECT_LT(engine::GameObject::Find(content::kFactoryBowlName)->transform().position().x, -10);
  ASSERT_TRUE(MixedDough().GetComponent<engine::Collider>()->enabled());

  ASSERT_TRUE(engine::Tap(*world, MixedDough()));
  ASSERT_TRUE(world->AdvanceUntil([this] { return Phase().State() == FactoryGamePhaseState::Exited; }, 2));
  Step();
  // The dough stays at x 0 under the cake root; bowl and mixer are gone; the run went on.
  engine::GameObject* doughRoot = factory::FactoryCake::Instance()->DoughRoot();
  EXPECT_EQ(doughRoot->transform().parent(), &engine::GameObject::Find(content::kFactoryCakeRootName)->transform());
  EXPECT_NEAR(doughRoot->transform().position().x, 0, 0.2);
  EXPECT_EQ(engine::GameObject::Find(content::kFactoryBowlName), nullptr);
  EXPECT_EQ(engine::GameObject::Find(content::kFactoryMixerName), nullptr);
  EXPECT_EQ(popups->asked, std::vector<ui::PopupId>{ui::PopupId::ZindlesTablet});
}

}  // namespace
