/*
 * Handles the dye pours: each accepted one goes to the guide, the recorded data and the cake, so
 * the player may pour again until the phase is left.
 */
#include "factory/FactoryGamePhaseDoughColor.h"

#include "factory/DoughColorStepData.h"
#include "factory/FactoryCake.h"
#include "factory/FactoryGameConroller.h"
#include "factory/FactoryGoToNextPhaseButton.h"

namespace factory {

engine::Routine FactoryGamePhaseDoughColor::OnEnter() {
  _stepData = TakeStepData<DoughColorStepData>();
  co_await engine::WaitForSeconds(0.5);
  ShowPanel();
  ShowGuide(true);
}

void FactoryGamePhaseDoughColor::ChangeColor(int colorId) {
  // Keeps a pour that lands during entry or exit from changing the record or the cake.
  if (State() != FactoryGamePhaseState::Working) return;
  // Without step data the guide is told false for any colour.
  SetGuideReaction(_stepData && colorId == _stepData->ColorId);
  if (auto* controller = FactoryGameConroller::Instance())
    controller->ComparingData().SetData(FactoryGamePhase::doughColor, colorId);
  if (auto* cake = FactoryCake::Instance()) cake->ChangeColor(_colorSet.Id(), colorId, 1);
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Show(1);
}

engine::Routine FactoryGamePhaseDoughColor::OnExit() {
  HidePanel(true);
  if (auto* button = FactoryGoToNextPhaseButton::Instance()) button->Hide();
  co_await RideToStation(0);
}

}  // namespace factory
