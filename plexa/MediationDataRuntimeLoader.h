#pragma once
#include "plexa/AppFileRuntimeLoader.h"
#include "plexa/LoadPaths.h"
#include "plexa/MediationData.h"

namespace plexa {

/// The ad networks and zones, P/C/AppsInfo/B/MediationData.json.
class MediationDataRuntimeLoader : public AppFileRuntimeLoader<MediationData, MediationDataLoadPath, &LoadPaths::MediationDataLoadPath> {
 public:
  using AppFileRuntimeLoader<MediationData, MediationDataLoadPath, &LoadPaths::MediationDataLoadPath>::AppFileRuntimeLoader;
};

}  // namespace plexa
