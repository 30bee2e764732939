#pragma once
#include "plexa/AppFileRuntimeLoader.h"
#include "plexa/LoadPaths.h"
#include "plexa/BackFillData.h"

namespace plexa {

/// The back-fill apps, P/C/Crosspromo/CrosspromoBackFill.json.
class BackFillDataRuntimeLoader : public CrosspromoFileRuntimeLoader<BackFillData, CrosspromoBackFillLoadPath, &LoadPaths::CrosspromoBackFillLoadPath> {
 public:
  using CrosspromoFileRuntimeLoader<BackFillData, CrosspromoBackFillLoadPath, &LoadPaths::CrosspromoBackFillLoadPath>::CrosspromoFileRuntimeLoader;
};

}  // namespace plexa
