#pragma once
#include "core/IContentService.h"
#include "engine/RunLocal.h"

namespace di {
class Container;
}

namespace core {

/// Binds the content-access switch of the build's type.
class ContentServiceInstaller {
 public:
  /// The build's setting, fixed when the app is built.
  static constexpr core::BuildType BuildSetting = core::BuildType::Freemium;
  /// The type the app runs as: the build's setting unless the command line chose another.
  inline static engine::RunLocal<core::BuildType> SelectedBuildType{BuildSetting};

  /// Binds the implementation of `type` under its own type and all its interfaces, one
  /// instance made at start.
  static void InstallBindings(di::Container& container, core::BuildType type = BuildSetting);
};

}  // namespace core
