#pragma once
#include <string>
#include <utility>
#include "factory/StrewsConfigHolder.h"
#include "factory/BaseStepData.h"
#include "factory/FactoryFormsId.h"

namespace factory {

/// The ordered strew.
class StrewStepData : public BaseStepData {
 public:
  StrewStepData(FactoryGamePhase phase, const StrewsConfigHolder& strews, FactoryFormsId bestForm);
  /// A step with known content (previews, tests).
  StrewStepData(FactoryGamePhase phase, int strewId) : BaseStepData(phase), StrewId(strewId) {}

  std::string ToString() const override;

  const int StrewId;
};

}  // namespace factory
