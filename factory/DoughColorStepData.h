#pragma once
#include <string>
#include <utility>
#include "factory/ColorsConfigHolder.h"
#include "factory/FactoryColorsSet.h"
#include "factory/BaseStepData.h"
#include "factory/FactoryFormsId.h"

namespace factory {

/// The ordered dough colour.
class DoughColorStepData : public BaseStepData {
 public:
  DoughColorStepData(FactoryGamePhase phase, const ColorsConfigHolder& colors, FactoryFormsId bestForm);
  /// A step with known content (previews, tests).
  DoughColorStepData(FactoryGamePhase phase, int colorId) : BaseStepData(phase), ColorId(colorId) {}

  std::string ToString() const override;

  /// The colour of dough that has no ordered colour yet (white).
  static constexpr int IdleColorId = 7;

  const int ColorSet = static_cast<int>(FactoryColorsSet::dough);
  const int ColorId;
};

}  // namespace factory
