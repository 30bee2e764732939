#pragma once
#include <string>
#include <utility>
#include "factory/FormsConfigHolder.h"
#include "factory/BaseStepData.h"
#include "factory/FactoryFormsId.h"

namespace factory {

/// The ordered cake form.
class DoughFormStepData : public BaseStepData {
 public:
  /// The best form when one is given, else a random open form.
  DoughFormStepData(FactoryGamePhase phase, const FormsConfigHolder& forms, FactoryFormsId bestForm);
  /// A step with known content (previews, tests).
  DoughFormStepData(FactoryGamePhase phase, int formId) : BaseStepData(phase), FormId(formId) {}

  std::string ToString() const override;

  const int FormId;
};

}  // namespace factory
