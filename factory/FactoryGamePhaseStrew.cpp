/*
 * Lets the player strew the cake as often as wanted while the phase is working; ChooseStrew passes
 * each choice to the guide, the comparison data and the cake, in that order.
 */
#include "factory/FactoryGamePhaseStrew.h"

#include "factory/FactoryCake.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGoToNextPhaseButton.h"
#include "factory/StrewStepData.h"

namespace factory {

engine::Routine FactoryGamePhaseStrew::OnEnter() {
  _stepData = TakeStepData<StrewStepData>();
  co_await RideToStation(0.5);
  ShowPanel();
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Show(1);
  ShowGuide(true);
}

void FactoryGamePhaseStrew::ChooseStrew(int strewId) {
  if (!IsWorking()) return;
  // Without step data the result is false, so the guide reacts as it does to a wrong strew.
  SetGuideReaction(_stepData && strewId == _stepData->StrewId);
  if (auto* controller = FactoryGameConroller::Instance())
    controller->ComparingData().SetData(FactoryGamePhase::strew, strewId);
  if (auto* cake = FactoryCake::Instance()) cake->Strewing(strewId);
}

engine::Routine FactoryGamePhaseStrew::OnExit() {
  HidePanel(true);
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Hide();
  co_await engine::WaitForSeconds(1);
}

}  // namespace factory
