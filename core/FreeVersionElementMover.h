#pragma once
#include "core/BaseSceneBehaviour.h"
#include "core/IContentService.h"
#include "engine/Math.h"

namespace core {

/// Moves its object once, at start, to where it stands in a build without ads or with all
/// content open (the space an ad element would take is free there).
class FreeVersionElementMover : public BaseSceneBehaviour {
 public:
  engine::Vector3 _fullVersionPos{};

  void Inject(di::Container& c) override;
  void Start() override;

 private:
  IContentService* _contentService = nullptr;
};

}  // namespace core
