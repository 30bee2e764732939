/*
 * Draws the strew of an order once, when the step is made, and describes it for the order's text.
 */
#include "factory/StrewStepData.h"

#include "engine/Random.h"
#include "factory/AppCommonData.h"
#include "factory/StepContentDraw.h"
#include "factory/StepText.h"

namespace factory {

// An empty catalogue yields id 0, which is `nuts`.
StrewStepData::StrewStepData(FactoryGamePhase phase, const StrewsConfigHolder& strews, FactoryFormsId bestForm)
    : BaseStepData(phase), StrewId(StepContentDraw::RandomId(StepContentDraw::EligibleIds(strews, bestForm, "strews"))) {}

// An id missing from the strew table prints as its number.
std::string StrewStepData::ToString() const {
  return BaseStepData::ToString() + "\nStrew id = " +
         DescriptionOf(factory::AppCommonData::StrewDictionary().GetStrew(StrewId), StrewId);
}

}  // namespace factory
