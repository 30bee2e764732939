#pragma once
#include <string>
#include <utility>
#include <vector>
#include "factory/DecorsConfigHolder.h"
#include "factory/BaseStepData.h"
#include "factory/FactoryFormsId.h"

namespace factory {

/// The ordered decor pieces: one or two, repeats allowed.
class DecorStepData : public BaseStepData {
 public:
  DecorStepData(FactoryGamePhase phase, const DecorsConfigHolder& decors, FactoryFormsId bestForm);
  /// A step with known content (previews, tests).
  DecorStepData(FactoryGamePhase phase, std::vector<int> decorIds) : BaseStepData(phase), DecorIds(std::move(decorIds)) {}

  std::string ToString() const override;

  const std::vector<int> DecorIds;
};

}  // namespace factory
