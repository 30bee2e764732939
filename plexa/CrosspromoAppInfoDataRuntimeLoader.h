#pragma once
#include <functional>
#include <string>

#include "plexa/AbstractRuntimeLoader.h"
#include "plexa/AppInfoData.h"

namespace plexa {

/// Another app's information, P/C/AppsInfo/B/AppInfo.json, cached per app under
/// PLEXA/Crosspromo/B/AppInfo.dat. It has no built-in copy: with neither an answer nor a cached
/// copy, the failed callback runs with the identifier and then the success callback with none.
class CrosspromoAppInfoDataRuntimeLoader : public AbstractRuntimeLoader<AppInfoData> {
 public:
  using FailedCallback = std::function<void(const std::string&)>;

  CrosspromoAppInfoDataRuntimeLoader(Platform platform, Callback successLoadCallback, std::string categoryId,
                                     std::string bundleId, FailedCallback failedCallback);

  std::string _url() const override;
  std::string _resourcesPath() const override { return {}; }
  /// Empty for an identifier that is not a plain name: remote text never makes a path.
  std::string _cachePath() const override;

  /// An identifier or category that is not a plain name reaches no server.
  engine::Routine Load() override;
  std::optional<AppInfoData> LoadPrecachedData() override;

 protected:
  std::string _traceName() const override { return "AppInfo " + _bundleId; }

 private:
  bool Valid() const;

  const std::string _categoryId;
  const std::string _bundleId;
  const FailedCallback _failedCallback;
};

}  // namespace plexa
