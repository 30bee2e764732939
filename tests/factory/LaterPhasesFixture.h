#pragma once
// The factory scene with its own later phases; stand-in test phases before them shape the cake.
#include <memory>
#include <string>
#include <vector>

#include "RunSceneFixture.h"
#include "content/FactoryLastPhases.h"
#include "content/FactoryPhases.h"
#include "content/FactoryScene.h"
#include "factory/CharacterTobbin.h"
#include "factory/DoughFormStepData.h"
#include "factory/EnumNames.h"
#include "factory/FactoryCake.h"
#include "factory/FactoryCakeForm.h"
#include "factory/FactoryColorsId.h"
#include "media/Animator.h"
#include "physics/Collider.h"

namespace factory_run_tests {

using StepPtr = std::shared_ptr<const factory::BaseStepData>;

inline std::shared_ptr<const factory::TaskData> OrderOfSteps(std::vector<StepPtr> steps) {
  factory::TaskData::StepList list(steps.begin(), steps.end());
  return std::make_shared<factory::TaskData>(std::move(list), factory::TaskType::ads, -1);
}

class LaterPhasesFixture : public RunSceneFixture {
 protected:
  void SetUp() override {
    RunSceneFixture::SetUp();
    // A phone's screen: every button of a panel in view.
    engine::Settings::Get().screenWidth = 1920;
    engine::Settings::Get().screenHeight = 1080;
  }

  /// Form 4 has three glaze layers.
  static constexpr int kThreeLayerForm = 4;

  /// Runs the order's steps with the scene's own phases, except `standIns` (test phases). A
  /// doughForm stand-in gives the cake the order's form as it enters and ends at once.
  void LoadOrder(std::vector<StepPtr> steps, std::vector<factory::FactoryGamePhase> standIns = {}) {
    int formId = -1;
    for (const auto& s : steps)
      if (auto* f = dynamic_cast<const factory::DoughFormStepData*>(s.get())) formId = f->FormId;
    factory::StaticData::Current().CurrentTaskData = OrderOfSteps(std::move(steps));
    keepScenePhases = true;
    Load(standIns, [this, formId](engine::SceneBuilder&) {
      for (TestPhase* p : phases)
        if (p->_phase == factory::FactoryGamePhase::doughForm) {
          p->showsNextButton = false;
          p->enterTime = 0;
          p->exitTime = 0;
          p->onEnter = [formId](TestPhase& self) {
            // As the dough cooking leaves it: the dough under the cake root, in the middle.
            factory::FactoryCake* cake = factory::FactoryCake::Instance();
            if (engine::GameObject* root = engine::GameObject::Find(content::kFactoryCakeRootName)) {
              cake->DoughRoot()->transform().SetParent(&root->transform(), false);
              cake->DoughRoot()->transform().SetLocalPosition({});
            }
            if (formId >= 0) {
              cake->DoughFormed(formId);
              factory::FactoryGameConroller::Instance()->ComparingData().SetData(factory::FactoryGamePhase::doughForm, formId);
            }
            self.Exit();
          };
        }
    });
  }

  template <class P>
  P& Phase() {
    return *Controller().GetCurrentPhaseAs<P>();
  }
  /// Waits until the current phase is a P that works.
  template <class P>
  P& WaitWorking(double maxSeconds = 10) {
    EXPECT_TRUE(world->AdvanceUntil(
        [this] {
          auto* p = Controller().GetCurrentPhaseAs<P>();
          return p && p->IsWorking();
        },
        maxSeconds));
    return Phase<P>();
  }

  /// Taps the colour's button on the shared colour panel, once the panel is in place.
  void TapColor(int colorId) {
    const std::string name = std::string(content::kFactoryColorButtonPrefix) +
                             std::string(factory::EnumName(static_cast<factory::FactoryColorsId>(colorId)));
    engine::GameObject* button = engine::GameObject::Find(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(world->AdvanceUntil([button] { return button->GetComponent<engine::Collider>()->enabled(); }, 2));
    ASSERT_TRUE(engine::Tap(*world, *button)) << name;
  }

  factory::FactoryCakeForm& CakeForm() { return *factory::FactoryCake::Instance()->DoughForm(); }
  int GuideReactions(const char* which) {
    return factory::CharacterTobbin::Instance()->gameObject().GetComponent<engine::Animator>()->TriggerCount(which);
  }
};

}  // namespace factory_run_tests
