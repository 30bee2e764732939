#pragma once
#include "plexa/AppFileRuntimeLoader.h"
#include "plexa/LoadPaths.h"
#include "plexa/AppInfoData.h"

namespace plexa {

/// This app's information, P/C/AppsInfo/B/AppInfo.json.
class AppInfoRuntimeLoader : public AppFileRuntimeLoader<AppInfoData, AppInfoLoadPath, &LoadPaths::AppInfoLoadPath> {
 public:
  using AppFileRuntimeLoader<AppInfoData, AppInfoLoadPath, &LoadPaths::AppInfoLoadPath>::AppFileRuntimeLoader;
};

}  // namespace plexa
