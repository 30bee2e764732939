#pragma once
#include "core/AbstractPremiumContentService.h"

namespace core {

/// The Premium build. Everything is open and no ads show.
class PremiumContentService final : public AbstractPremiumContentService {
 public:
  core::BuildType BuildType() const override { return core::BuildType::Premium; }
  bool IsUnlockAll() const override { return true; }
  bool AdsEnabled() const override { return false; }
};

}  // namespace core
