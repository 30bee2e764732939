#pragma once
#include "core/AbstractPremiumContentService.h"

namespace core {

/// The Freemium build. Content opens by progress and ads show.
class FreemiumContentService final : public AbstractPremiumContentService {
 public:
  core::BuildType BuildType() const override { return core::BuildType::Freemium; }
  bool IsUnlockAll() const override { return false; }
  bool AdsEnabled() const override { return true; }
};

}  // namespace core
