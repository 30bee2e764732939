#pragma once
#include "core/BaseSceneBehaviour.h"
#include "factory/FactoryFormsId.h"

namespace factory {

/// Tags a display template with the item it shows.
class FormsId : public core::BaseSceneBehaviour {
 public:
  FactoryFormsId _formId = FactoryFormsId::none;

  FactoryFormsId FormId() const { return _formId; }
};

}  // namespace factory
