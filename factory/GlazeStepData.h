#pragma once
#include <string>
#include <utility>
#include <optional>
#include <vector>
#include "factory/ColorsConfigHolder.h"
#include "factory/FactoryColorsSet.h"
#include "factory/BaseStepData.h"
#include "factory/FactoryFormsId.h"

namespace factory {

/// The ordered glaze colours, one per glaze layer of the ordered form, layer 0 first.
class GlazeStepData : public BaseStepData {
 public:
  /// Layers take different colours while the pool of eligible colours lasts, then red (0).
  GlazeStepData(FactoryGamePhase phase, const ColorsConfigHolder& colors, int formId, FactoryFormsId bestForm);
  /// A step with known content (previews, tests).
  GlazeStepData(FactoryGamePhase phase, std::optional<std::vector<int>> colorIds)
      : BaseStepData(phase), ColorIds(std::move(colorIds)) {}

  std::string ToString() const override;

  const int ColorSet = static_cast<int>(FactoryColorsSet::glaze);
  /// No list at all when the ordered form is missing from the form table.
  const std::optional<std::vector<int>> ColorIds;
};

}  // namespace factory
