#pragma once
#include "core/AbstractPremiumContentService.h"

namespace core {

/// The AdsOnly build. Content opens by progress and ads show; nothing is sold.
class AdsOnlyContentService final : public AbstractPremiumContentService {
 public:
  core::BuildType BuildType() const override { return core::BuildType::AdsOnly; }
  bool IsUnlockAll() const override { return false; }
  bool AdsEnabled() const override { return true; }
};

}  // namespace core
