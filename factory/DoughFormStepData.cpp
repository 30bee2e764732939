/*
 * Settles which form a step orders and describes it as text. The form is set once, while the step
 * is built, and stays fixed after that.
 */
#include "factory/DoughFormStepData.h"

#include "engine/Random.h"
#include "factory/AppCommonData.h"
#include "factory/StepContentDraw.h"
#include "factory/StepText.h"

namespace factory {

namespace {
int DrawForm(const FormsConfigHolder& forms, FactoryFormsId bestForm) {
  // A best form that counts as an order skips the draw; otherwise one eligible id is picked at
  // random.
  if (StepContentDraw::IsBestFormOrder(bestForm)) return static_cast<int>(bestForm);
  return StepContentDraw::RandomId(StepContentDraw::EligibleIds(forms, bestForm, "forms"));
}
}  // namespace

DoughFormStepData::DoughFormStepData(FactoryGamePhase phase, const FormsConfigHolder& forms, FactoryFormsId bestForm)
    : BaseStepData(phase), FormId(DrawForm(forms, bestForm)) {}

std::string DoughFormStepData::ToString() const {
  return BaseStepData::ToString() + "\nForm = " + DescriptionOf(factory::AppCommonData::FormsDictionary().GetForm(FormId), FormId);
}

}  // namespace factory
