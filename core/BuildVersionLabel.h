#pragma once
#include <string>

#include "core/BaseSceneBehaviour.h"
#include "core/IContentService.h"
#include "engine/Object.h"
#include "kit/Label.h"

namespace core {

/// Shows "v<app version><build letter>(<build number>[d])", d in debug builds.
class BuildVersionLabel : public BaseSceneBehaviour {
 public:
  engine::Ref<kit::Label> _textMesh;

  void Inject(di::Container& c) override;
  void OnEnable() override;

  /// The label's text for this build.
  static std::string VersionText(core::BuildType type);

 private:
  IContentService* _contentService = nullptr;
};

}  // namespace core
