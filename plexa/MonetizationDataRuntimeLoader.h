#pragma once
#include "plexa/AppFileRuntimeLoader.h"
#include "plexa/LoadPaths.h"
#include "plexa/MonetizationData.h"

namespace plexa {

/// The monetisation types by language, P/C/AppsInfo/B/MonetizationData.json.
class MonetizationDataRuntimeLoader : public AppFileRuntimeLoader<MonetizationData, MonetizationDataLoadPath, &LoadPaths::MonetizationDataLoadPath> {
 public:
  using AppFileRuntimeLoader<MonetizationData, MonetizationDataLoadPath, &LoadPaths::MonetizationDataLoadPath>::AppFileRuntimeLoader;
};

}  // namespace plexa
