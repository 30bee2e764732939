/*
 * Presses the dough into a chosen form, as often as the player likes. ChooseForm lets one press
 * run at a time, and its routine informs the guide and the record at once but changes the cake
 * when the tool has closed.
 */
#include "factory/FactoryGamePhaseDoughForm.h"

#include "di/Container.h"
#include "factory/DoughFormStepData.h"
#include "factory/FactoryCake.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGoToNextPhaseButton.h"
#include "factory/FactoryPusherForm.h"
#include "ui/SoundManager.h"

namespace factory {

void FactoryGamePhaseDoughForm::Inject(di::Container& c) {
  FactoryGamePhaseBehavior::Inject(c);
  _soundManager = c.TryResolve<ui::SoundManager>();
}

engine::Routine FactoryGamePhaseDoughForm::OnEnter() {
  _pusherForm = LoadTool<FactoryPusherForm>("PusherForm");
  _stepData = TakeStepData<DoughFormStepData>();
  co_await engine::WaitForSeconds(0);
  ShowPanel();
  ShowGuide(true);
}

void FactoryGamePhaseDoughForm::ChooseForm(int formId) {
  if (IsExited() || _isAnimated) return;
  _isAnimated = true;
  StartRoutine(ChooseFormCoroutine(formId));
}

engine::Routine FactoryGamePhaseDoughForm::ChooseFormCoroutine(int formId) {
  SetGuideReaction(_stepData && formId == _stepData->FormId);
  if (auto* controller = FactoryGameConroller::Instance())
    controller->ComparingData().SetData(FactoryGamePhase::doughForm, formId);
  if (_pusherForm) _pusherForm->Show();
  if (_soundManager) _soundManager->PlaySfx(PressSound);
  co_await engine::WaitForSeconds(0.5);
  // Done 0.5 s after Show and before Hide, so the form changes while the tool is down.
  if (auto* cake = FactoryCake::Instance()) cake->DoughFormed(formId);
  if (!_isNextPhaseButtonShowed) {
    _isNextPhaseButtonShowed = true;
    if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Show(1);
  }
  if (_pusherForm) _pusherForm->Hide();
  _isAnimated = false;
}

engine::Routine FactoryGamePhaseDoughForm::OnExit() {
  HidePanel(true);
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Hide();
  // A press begun just before the exit needs 0.5 s, so it is over before the tool is destroyed;
  // ChooseForm takes no new one once IsExited holds.
  co_await engine::WaitForSeconds(1);
  if (_pusherForm) _pusherForm->Destroy();
}

}  // namespace factory
