#pragma once
#include "ads/AdType.h"
#include "di/Container.h"
#include "di/Lifecycle.h"
#include "engine/Event.h"

namespace ads {
class AdvertismentController;
}

namespace ads::mediation {

class MediationController;

/// Reloads rewarded ads by hand after a rewarded ad closed without its reward, when
/// automatic caching is off for them (never, with the settings of this system).
class MediationManualLoader : public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable>;

  void Inject(di::Container& c);
  void Initialize() override;
  /// The holder's load by hand; other types and missing holders do nothing.
  void Load(AdType adType);

 private:
  MediationController* _mediationController = nullptr;
  AdvertismentController* _advertismentController = nullptr;
  bool _rewardReceived = false;
  engine::Connections connections_;
};

}  // namespace ads::mediation
