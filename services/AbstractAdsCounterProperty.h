#pragma once
#include <string>

#include "ads/AdType.h"
#include "ads/AdvertismentController.h"
#include "engine/Event.h"
#include "services/AbstractAnalyticsUserProperty.h"

namespace services {

/// Counts the shows of one ad kind over the life of the installation and reports the count.
/// Shows of the maker's own cross-promotion are not counted.
class AbstractAdsCounterProperty : public AbstractAnalyticsUserProperty {
 public:
  void Inject(di::Container& c) override;
  virtual ads::AdType _adType() const = 0;
  /// Reports the stored count and starts counting.
  void Init() override;
  std::string _prefsName() const;

 private:
  void OnShowed(const std::string& adBehaviorId, ads::AdType adType);

  ads::AdvertismentController* _advertismentController = nullptr;
  engine::Connection showed_;
};

class BannerCounterProperty : public AbstractAdsCounterProperty {
 public:
  core::AnalyticsUserPropertyId _property() const override { return core::AnalyticsUserPropertyId::BannersPerUser; }
  ads::AdType _adType() const override { return ads::AdType::Banner; }
};

class InterstitialCounterProperty : public AbstractAdsCounterProperty {
 public:
  core::AnalyticsUserPropertyId _property() const override { return core::AnalyticsUserPropertyId::InterstitialsPerUser; }
  ads::AdType _adType() const override { return ads::AdType::Interstitial; }
};

class RewardCounterProperty : public AbstractAdsCounterProperty {
 public:
  core::AnalyticsUserPropertyId _property() const override { return core::AnalyticsUserPropertyId::RewardsPerUser; }
  ads::AdType _adType() const override { return ads::AdType::Rewarded; }
};

}  // namespace services
