/*
 * Draws one glaze colour for each layer of the ordered form when the step is made, and lists them
 * in the order's text.
 */
#include "factory/GlazeStepData.h"

#include "engine/Random.h"
#include "factory/AppCommonData.h"
#include "factory/StepContentDraw.h"
#include "factory/StepText.h"

namespace factory {

namespace {
std::optional<std::vector<int>> DrawGlazes(const ColorsConfigHolder& colors, int formId, FactoryFormsId bestForm) {
  std::vector<int> pool = StepContentDraw::EligibleIds(colors, bestForm, "colours");
  const FactoryFormData* form = factory::AppCommonData::FormsDictionary().GetForm(formId);
  // A missing form gives no list at all, while a known form without glaze layers gives an empty
  // one.
  if (!form) return std::nullopt;
  std::vector<int> ids;
  for (int layer = 0; layer < form->GlazeLayersCount(); ++layer) {
    // With two eligible colours and three layers, the first two layers use up the pool and the
    // third gets 0.
    if (pool.empty()) {
      ids.push_back(0);
      continue;
    }
    // The index is valid only because Range leaves out its upper bound, here the pool size.
    const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
    ids.push_back(pool[at]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return ids;
}
}  // namespace

GlazeStepData::GlazeStepData(FactoryGamePhase phase, const ColorsConfigHolder& colors, int formId, FactoryFormsId bestForm)
    : BaseStepData(phase), ColorIds(DrawGlazes(colors, formId, bestForm)) {}

std::string GlazeStepData::ToString() const {
  const auto& d = factory::AppCommonData::ColorsDictionary();
  std::string text = BaseStepData::ToString() + "\n";
  if (!ColorIds) return text;
  // Layers are stored from 0 but numbered from 1 in the text.
  for (size_t i = 0; i < ColorIds->size(); ++i)
    text += (i ? ", " : "") + std::to_string(i + 1) + "." + d.GetColorSetNameById(ColorSet) + " = " +
            d.GetColorNameById((*ColorIds)[i]);
  return text;
}

}  // namespace factory
