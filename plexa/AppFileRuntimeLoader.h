#pragma once
#include <string>
#include <utility>

#include "plexa/AbstractRuntimeLoader.h"

namespace plexa {

/// The shape of the loaders of this app's own files (P/C/AppsInfo/B/...): a category and an
/// application identifier, paths from the kind's shared path class.
template <class T, class Path, const Path& (*GetPath)()>
class AppFileRuntimeLoader : public AbstractRuntimeLoader<T> {
 public:
  AppFileRuntimeLoader(Platform platform, typename AbstractRuntimeLoader<T>::Callback callback, std::string categoryId,
                       std::string bundleId)
      : AbstractRuntimeLoader<T>(platform, std::move(callback)),
        _categoryId(std::move(categoryId)),
        _bundleId(std::move(bundleId)) {}

  std::string _url() const override { return GetPath().GetUrl(this->_platform, _categoryId, _bundleId); }
  std::string _resourcesPath() const override { return GetPath().GetResourcesPath(this->_platform, false); }
  /// One file per kind, whatever the category and identifier.
  std::string _cachePath() const override { return GetPath().GetCachePath(); }

 protected:
  std::string _traceName() const override { return GetPath()._fileName(); }

  const std::string _categoryId;
  const std::string _bundleId;
};

/// The shape of the loaders of the category's cross-promotion files (P/C/Crosspromo/...).
template <class T, class Path, const Path& (*GetPath)()>
class CrosspromoFileRuntimeLoader : public AbstractRuntimeLoader<T> {
 public:
  CrosspromoFileRuntimeLoader(Platform platform, typename AbstractRuntimeLoader<T>::Callback callback,
                              std::string categoryId)
      : AbstractRuntimeLoader<T>(platform, std::move(callback)), _categoryId(std::move(categoryId)) {}

  std::string _url() const override { return GetPath().GetUrl(this->_platform, _categoryId); }
  std::string _resourcesPath() const override { return GetPath().GetResourcesPath(this->_platform, false); }
  std::string _cachePath() const override { return GetPath().GetCachePath(); }

 protected:
  std::string _traceName() const override { return GetPath()._fileName(); }

  const std::string _categoryId;
};

}  // namespace plexa
