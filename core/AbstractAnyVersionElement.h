#pragma once
#include "core/BaseSceneBehaviour.h"
#include "core/IContentService.h"

namespace core {

/// A scene element that follows the content-access switch. It refreshes when it starts and
/// on every later enable; the first enable comes before the start, so it does not refresh twice.
class AbstractAnyVersionElement : public BaseSceneBehaviour {
 public:
  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override {}
  void Start() override;
  virtual void Refresh() = 0;

 protected:
  IContentService* _contentService = nullptr;
  bool _isInitiated = false;
};

}  // namespace core
