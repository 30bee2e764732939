#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "plexa/Platform.h"

namespace plexa {

/// Where one remote JSON kind lives: its URL relative to the service root, the name of its
/// built-in copy in the app resources and its cache file under the cache folder.
class AbstractLoadPath {
 public:
  virtual ~AbstractLoadPath() = default;

  virtual std::string _fileName() const = 0;
  virtual std::string _urlFormat() const = 0;
  /// "PLEXA", the platform, the file name, the extension.
  virtual std::string _resourcesPathFormat() const { return "{0}/{1}/{2}{3}"; }
  /// "PLEXA", the file name, ".dat".
  virtual std::string _cachePathFormat() const { return "{0}/{1}{2}"; }
  /// Callers ask without the extension: built-in copies are loaded by name.
  virtual std::string GetResourcesPath(Platform platform, bool withExtension) const;
  virtual std::string GetCachePath() const;

  /// ".json" when asked, else empty.
  std::string GetExtension(bool withExtension) const;

  /// "Android" or "iOS".
  static std::string PlatformName(Platform platform);

 protected:
  std::string FormatUrl(std::initializer_list<std::string_view> args) const;
};

}  // namespace plexa
