#pragma once
#include "core/AbstractAnyVersionElement.h"
#include "engine/Event.h"

namespace core {

/// Shown only while ads may show and content is not all open.
class AdsVersionElement : public AbstractAnyVersionElement {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh() override;

 private:
  engine::Connection _adsDisabled;
};

}  // namespace core
