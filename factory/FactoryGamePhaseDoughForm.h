#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"
#include "factory/FactoryGamePhaseBehavior.h"

namespace ui {
class SoundManager;
}

namespace factory {

class DoughFormStepData;
class FactoryPusherForm;

/// The third phase: a form button's press closes the press tool on the dough, which takes
/// that form; the guide reacts, the choice is recorded, and the next-step button, shown after
/// the first choice, ends the phase.
class FactoryGamePhaseDoughForm : public FactoryGamePhaseBehavior {
 public:
  static constexpr const char* PressSound = "s_pressPlimzo";

  void Inject(di::Container& c) override;

  /// A form button's choice; ignored while one is being pressed or once the phase exits.
  void ChooseForm(int formId);

 protected:
  engine::Routine OnEnter() override;
  engine::Routine OnExit() override;

 private:
  engine::Routine ChooseFormCoroutine(int formId);

  engine::Ref<ui::SoundManager> _soundManager;
  engine::Ref<FactoryPusherForm> _pusherForm;
  const DoughFormStepData* _stepData = nullptr;
  bool _isAnimated = false;
  bool _isNextPhaseButtonShowed = false;
};

}  // namespace factory
