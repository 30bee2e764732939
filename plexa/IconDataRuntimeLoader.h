#pragma once
#include "plexa/AppFileRuntimeLoader.h"
#include "plexa/LoadPaths.h"
#include "plexa/IconData.h"

namespace plexa {

/// The icon app, P/C/Crosspromo/CrosspromoIcon.json.
class IconDataRuntimeLoader : public CrosspromoFileRuntimeLoader<IconData, CrosspromoIconLoadPath, &LoadPaths::CrosspromoIconLoadPath> {
 public:
  using CrosspromoFileRuntimeLoader<IconData, CrosspromoIconLoadPath, &LoadPaths::CrosspromoIconLoadPath>::CrosspromoFileRuntimeLoader;
};

}  // namespace plexa
