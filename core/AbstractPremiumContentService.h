#pragma once
#include "core/IContentService.h"
#include "di/Lifecycle.h"
#include "engine/Event.h"

namespace core {

/// Owns the content-access events; each build type derives its fixed answers from it.
class AbstractPremiumContentService : public IContentService {
 public:
  using Interfaces = di::Interfaces<IContentService>;

  engine::Sink<> OnUnlockAll() override { return engine::Sink<>(_onUnlockAll); }
  engine::Sink<> OnAdsDisabled() override { return engine::Sink<>(_onAdsDisabled); }

 protected:
  void UnlockAll() { _onUnlockAll.Raise(); }
  void AdsDisabled() { _onAdsDisabled.Raise(); }

 private:
  engine::Event<> _onUnlockAll;
  engine::Event<> _onAdsDisabled;
};

}  // namespace core
