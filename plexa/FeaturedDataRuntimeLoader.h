#pragma once
#include "plexa/AppFileRuntimeLoader.h"
#include "plexa/LoadPaths.h"
#include "plexa/FeaturedData.h"

namespace plexa {

/// The featured app, P/C/Crosspromo/CrosspromoFeatured.json.
class FeaturedDataRuntimeLoader : public CrosspromoFileRuntimeLoader<FeaturedData, CrosspromoFeaturedLoadPath, &LoadPaths::CrosspromoFeaturedLoadPath> {
 public:
  using CrosspromoFileRuntimeLoader<FeaturedData, CrosspromoFeaturedLoadPath, &LoadPaths::CrosspromoFeaturedLoadPath>::CrosspromoFileRuntimeLoader;
};

}  // namespace plexa
