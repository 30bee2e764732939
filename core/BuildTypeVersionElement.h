#pragma once
#include "core/BaseSceneBehaviour.h"
#include "core/IContentService.h"

namespace core {

/// Exists only in builds of one type: in any other it deactivates its object when enabled.
class BuildTypeVersionElement : public BaseSceneBehaviour {
 public:
  core::BuildType _buildType = core::BuildType::Freemium;

  void Inject(di::Container& c) override;
  void OnEnable() override;

 private:
  IContentService* _contentService = nullptr;
};

}  // namespace core
