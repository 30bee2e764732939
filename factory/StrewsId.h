#pragma once
#include "core/BaseSceneBehaviour.h"
#include "factory/FactoryStrewsId.h"

namespace factory {

/// Tags a display template with the item it shows.
class StrewsId : public core::BaseSceneBehaviour {
 public:
  FactoryStrewsId _strewId = FactoryStrewsId::none;

  FactoryStrewsId StrewId() const { return _strewId; }
};

}  // namespace factory
