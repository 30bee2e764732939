/*
 * Draws the filling colour of an order once, when the step is made, and puts it into words for the
 * order's text.
 */
#include "factory/FillingStepData.h"

#include "engine/Random.h"
#include "factory/AppCommonData.h"
#include "factory/StepContentDraw.h"
#include "factory/StepText.h"

namespace factory {

// With an empty catalogue the eligible list is empty and ColorId becomes 0.
FillingStepData::FillingStepData(FactoryGamePhase phase, const ColorsConfigHolder& colors, FactoryFormsId bestForm)
    : BaseStepData(phase), ColorId(StepContentDraw::RandomId(StepContentDraw::EligibleIds(colors, bestForm, "colours"))) {}

std::string FillingStepData::ToString() const {
  const auto& d = factory::AppCommonData::ColorsDictionary();
  return BaseStepData::ToString() + "\n" + d.GetColorSetNameById(ColorSet) + " = " + d.GetColorNameById(ColorId);
}

}  // namespace factory
