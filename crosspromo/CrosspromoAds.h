#pragma once
#include <string>

#include "plexa/LoadPaths.h"
#include "crosspromo/AbstractBackFillAd.h"

namespace plexa {

// The six ads: a banner's readiness follows its localisation's banner kind; a rewarded one
// needs the big icon and the video.

/// One of the six ads: an ad base of its source under the interface the zones call.
template <class Base, class Interface, AdType Type>
class CrosspromoAdOf : public Base, public Interface {
 public:
  AdType GetAdType() const override { return Type; }
  bool IsLoaded() override { return Base::IsLoaded(); }
  void Show() override { Base::Show(); }
  engine::Sink<> OnClick() override { return AbstractCrosspromoAd::OnClick(); }
  engine::Sink<> OnShow() override { return AbstractCrosspromoAd::OnShow(); }
  engine::Sink<> OnHide() override { return AbstractCrosspromoAd::OnHide(); }
};

class BackFillBanner : public CrosspromoAdOf<AbstractBackFillAd, ICrosspromoBanner, AdType::Banner> {
 public:
  void Hide() override;

 protected:
  bool IsLoadedApp(const std::string& bundleId, const std::string& languageCode) override;
};

class BackFillInterstitial : public CrosspromoAdOf<AbstractBackFillAd, ICrosspromoBaseAd, AdType::Interstitial> {};

class BackFillRewarded : public CrosspromoAdOf<AbstractBackFillAd, ICrosspromoBaseAd, AdType::Rewarded> {
 public:
  /// Loaded only when an app its rotation can offer is ready.
  bool IsLoaded() override;

 protected:
  bool IsLoadedApp(const std::string& bundleId, const std::string& languageCode) override;
};

class FeaturedBanner : public CrosspromoAdOf<AbstractFeatureAd, ICrosspromoBanner, AdType::Banner> {
 public:
  void Hide() override;

 protected:
  bool IsLoadedApp(const std::string& bundleId, const std::string& languageCode) override;
};

class FeaturedInterstitial : public CrosspromoAdOf<AbstractFeatureAd, ICrosspromoBaseAd, AdType::Interstitial> {};

class FeaturedRewarded : public CrosspromoAdOf<AbstractFeatureAd, ICrosspromoBaseAd, AdType::Rewarded> {
 protected:
  bool IsLoadedApp(const std::string& bundleId, const std::string& languageCode) override;
};

}  // namespace plexa
