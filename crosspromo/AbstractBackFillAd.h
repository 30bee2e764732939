#pragma once
#include <memory>
#include <optional>

#include "plexa/BackFillData.h"
#include "plexa/FeaturedData.h"
#include "crosspromo/AdsShowingCounters.h"
#include "crosspromo/AbstractCrosspromoAd.h"
#include "crosspromo/BackFillWaterafall.h"

namespace plexa {

/// A back-fill ad: offered while its module is on; it shows the first ready app of its
/// rotation, or the built-in copy.
class AbstractBackFillAd : public AbstractCrosspromoAd {
 public:
  static constexpr int MaxCandidates = 100;

  MediationNetwork GetMediationNetwork() const override { return MediationNetwork::CrosspromoBackFill; }
  void Refresh(const BackFillLocalizationData& localizationData);
  bool IsLoaded() override;
  void Show() override;

 protected:
  bool ModuleOn() const;

  std::optional<BackFillLocalizationData> _localizationData;
  std::unique_ptr<BackFillWaterafall> _backFillWaterfall;
};

/// A featured ad: one chosen app under show and click limits.
class AbstractFeatureAd : public AbstractCrosspromoAd {
 public:
  MediationNetwork GetMediationNetwork() const override { return MediationNetwork::CrosspromoFeatured; }
  void Refresh(const FeaturedLocalizationData& localizationData);
  bool IsLoaded() override;
  void Show() override;

 protected:
  void ClickHandler(AdType adType, MediationNetwork network) override;

  std::optional<FeaturedLocalizationData> _localizationData;
  std::optional<AdTypeSettingsData> _adTypeSettings;
  std::unique_ptr<AdsShowingCounters> _counters;
};

}  // namespace plexa
