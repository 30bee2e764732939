/*
 * Draws the ordered decor once, while the step is constructed, and lists it as text for debugging.
 */
#include "factory/DecorStepData.h"

#include "engine/Random.h"
#include "factory/AppCommonData.h"
#include "factory/StepContentDraw.h"
#include "factory/StepText.h"

namespace factory {

namespace {
std::vector<int> DrawDecors(const DecorsConfigHolder& decors, FactoryFormsId bestForm) {
  // The upper bound is exclusive, so this gives 1 or 2.
  const int count = engine::Random::Range(1, 3);
  const std::vector<int> eligible = StepContentDraw::EligibleIds(decors, bestForm, "decor pieces");
  std::vector<int> ids;
  // The eligible list is not reduced after a draw, so the same id can come twice.
  for (int i = 0; i < count; ++i) ids.push_back(StepContentDraw::RandomId(eligible));
  return ids;
}
}  // namespace

DecorStepData::DecorStepData(FactoryGamePhase phase, const DecorsConfigHolder& decors, FactoryFormsId bestForm)
    : BaseStepData(phase), DecorIds(DrawDecors(decors, bestForm)) {}

std::string DecorStepData::ToString() const {
  const auto& d = factory::AppCommonData::DecorDictionary();
  std::string text = BaseStepData::ToString() + "\n";
  // Numbering starts at 1, so two pieces read as "1.first, 2.second".
  for (size_t i = 0; i < DecorIds.size(); ++i)
    text += (i ? ", " : "") + std::to_string(i + 1) + "." + DescriptionOf(d.GetDecor(DecorIds[i]), DecorIds[i]);
  return text;
}

}  // namespace factory
