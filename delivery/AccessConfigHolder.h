#pragma once
#include <string>
#include <vector>

#include "core/IContentService.h"
#include "delivery/IdNames.h"
#include "di/Container.h"
#include "engine/Log.h"
#include "factory/ContentType.h"
#include "plexa/IMonetizationController.h"

namespace delivery {

/// What the client and deliverer holders share: one row per id, and the rule that says
/// whether an id is open at once or after a rewarded ad. `Row` offers `Id()`, `BaseStatus()`
/// and `AdsPriorityStatus()`.
template <class Row, class IdType>
class AccessConfigHolder {
 public:
  void Inject(di::Container& c) {
    _contentService = &c.Resolve<core::IContentService>();
    _monetizationController = c.TryResolve<plexa::IMonetizationController>();
  }

  /// `Free` or `Ads`: all content open, a premium build, ads off and in-app rows are free.
  factory::ContentType Status(IdType id) const {
    using factory::ContentType;
    if (_contentService && (_contentService->IsUnlockAll() || _contentService->BuildType() == core::BuildType::Premium))
      return ContentType::Free;
    const plexa::MonetizationType type =
        _monetizationController ? _monetizationController->MonetizationType() : plexa::MonetizationType::Unknown;
    const Row* row = Find(id);
    if (!row) {
      engine::Log::Warning("no configuration row for " + IdName(id) + "; treated as Free");
      return ContentType::Free;
    }
    const ContentType status = type == plexa::MonetizationType::AdsPriority ? row->AdsPriorityStatus() : row->BaseStatus();
    if (status == ContentType::Ads && _contentService && !_contentService->AdsEnabled()) return ContentType::Free;
    if (status == ContentType::InApp) return ContentType::Free;
    return status;
  }

  /// The first row of that id; none without one.
  Row* Find(IdType id) {
    for (Row& row : _configs)
      if (row.Id() == id) return &row;
    return nullptr;
  }
  const Row* Find(IdType id) const { return const_cast<AccessConfigHolder*>(this)->Find(id); }

 protected:
  std::vector<Row> _configs;
  core::IContentService* _contentService = nullptr;
  plexa::IMonetizationController* _monetizationController = nullptr;
};

}  // namespace delivery
