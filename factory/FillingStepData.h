#pragma once
#include <string>
#include <utility>
#include "factory/ColorsConfigHolder.h"
#include "factory/FactoryColorsSet.h"
#include "factory/BaseStepData.h"
#include "factory/FactoryFormsId.h"

namespace factory {

/// The ordered filling colour.
class FillingStepData : public BaseStepData {
 public:
  FillingStepData(FactoryGamePhase phase, const ColorsConfigHolder& colors, FactoryFormsId bestForm);
  /// A step with known content (previews, tests).
  FillingStepData(FactoryGamePhase phase, int colorId) : BaseStepData(phase), ColorId(colorId) {}

  std::string ToString() const override;

  const int ColorSet = static_cast<int>(FactoryColorsSet::filling);
  const int ColorId;
};

}  // namespace factory
