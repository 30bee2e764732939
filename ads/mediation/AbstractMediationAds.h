#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "ads/AdType.h"
#include "ads/mediation/IAdsZone.h"
#include "ads/mediation/MediationWaterfall.h"
#include "ads/mediation/MediationWaterfallSettings.h"
#include "di/Container.h"

namespace ads::mediation {

/// One ad type's zones in waterfall order: whether one is ready, which shows first, and the
/// waterfall that fills them. Main thread only.
class AbstractMediationAds {
 public:
  AbstractMediationAds(std::vector<std::shared_ptr<IAdsZone>> zones, float timeout, AdType adType);
  virtual ~AbstractMediationAds() = default;
  void Inject(di::Container& c) { _diContainer = &c; }

  /// Some zone has an ad loaded.
  bool IsAvailable() const;
  /// Starts the waterfall when asked by hand or when caching passes may.
  void Load(bool isManual);
  virtual void Tick();

  const std::vector<std::shared_ptr<IAdsZone>>& Zones() const { return _zones; }
  AdType GetAdType() const { return _adType; }

 protected:
  /// The first loaded zone in waterfall order, or null.
  IAdsZone* GetAdsZone() const;

 private:
  MediationWaterfall& Waterfall();
  const MediationWaterfallSettings& WaterfallSettings();

  di::Container* _diContainer = nullptr;
  const std::vector<std::shared_ptr<IAdsZone>> _zones;
  const AdType _adType;
  const float _timeout;
  std::optional<MediationWaterfallSettings> _waterfallSettings;
  std::unique_ptr<MediationWaterfall> _waterfall;
};

}  // namespace ads::mediation
