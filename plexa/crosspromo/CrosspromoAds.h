/*
 * Forms six ad classes from two families, back-fill and featured, and three ad types. Each joins
 * its family's base, which does the work, to the interface that callers use, so most overrides
 * only forward: IsLoaded and Show to the family base, the three events to AbstractCrosspromoAd.
 * The classes differ in their ad type, in the test for a single app, in Hide for banners and in
 * how BackFillRewarded decides that it is loaded.
 */
#pragma once
#include <string>

#include "plexa/LoadPaths.h"
#include "plexa/crosspromo/AbstractBackFillAd.h"

namespace plexa {

// The six ads: a banner's readiness follows its localisation's banner kind; a rewarded one
// needs the big icon and the video.

class BackFillBanner : public AbstractBackFillAd, public ICrosspromoBanner {
 public:
  AdType GetAdType() const override { return AdType::Banner; }
  // The qualified name matters in these forwarders: a plain IsLoaded() would call this same
  // override again without end.
  bool IsLoaded() override { return AbstractBackFillAd::IsLoaded(); }
  void Show() override { AbstractBackFillAd::Show(); }
  // Only the two banners declare Hide; the interstitial and rewarded classes add none.
  void Hide() override;
  // A subscriber that comes through the interface gets the shared base's event, so this class
  // keeps none of its own.
  engine::Sink<> OnClick() override { return AbstractCrosspromoAd::OnClick(); }
  engine::Sink<> OnShow() override { return AbstractCrosspromoAd::OnShow(); }
  engine::Sink<> OnHide() override { return AbstractCrosspromoAd::OnHide(); }

 protected:
  // Answers for one app in one language, so the same app can be ready in one language and not in
  // another.
  bool IsLoadedApp(const std::string& bundleId, const std::string& languageCode) override;
};

// Has no IsLoadedApp of its own, so the test inherited from AbstractBackFillAd decides whether an
// app is ready.
class BackFillInterstitial : public AbstractBackFillAd, public ICrosspromoBaseAd {
 public:
  AdType GetAdType() const override { return AdType::Interstitial; }
  bool IsLoaded() override { return AbstractBackFillAd::IsLoaded(); }
  void Show() override { AbstractBackFillAd::Show(); }
  engine::Sink<> OnClick() override { return AbstractCrosspromoAd::OnClick(); }
  engine::Sink<> OnShow() override { return AbstractCrosspromoAd::OnShow(); }
  engine::Sink<> OnHide() override { return AbstractCrosspromoAd::OnHide(); }
};

class BackFillRewarded : public AbstractBackFillAd, public ICrosspromoBaseAd {
 public:
  AdType GetAdType() const override { return AdType::Rewarded; }
  /// Loaded only when an app its rotation can offer is ready.
  bool IsLoaded() override;
  // Unlike IsLoaded above, showing has no rule of its own here and goes straight to the family
  // base.
  void Show() override { AbstractBackFillAd::Show(); }
  engine::Sink<> OnClick() override { return AbstractCrosspromoAd::OnClick(); }
  engine::Sink<> OnShow() override { return AbstractCrosspromoAd::OnShow(); }
  engine::Sink<> OnHide() override { return AbstractCrosspromoAd::OnHide(); }

 protected:
  // Tests a single app, whereas IsLoaded above answers for the ad as a whole.
  bool IsLoadedApp(const std::string& bundleId, const std::string& languageCode) override;
};

// The featured twin of BackFillBanner: same interface and forwarding, but with loading and showing
// done by AbstractFeatureAd.
class FeaturedBanner : public AbstractFeatureAd, public ICrosspromoBanner {
 public:
  AdType GetAdType() const override { return AdType::Banner; }
  bool IsLoaded() override { return AbstractFeatureAd::IsLoaded(); }
  void Show() override { AbstractFeatureAd::Show(); }
  void Hide() override;
  engine::Sink<> OnClick() override { return AbstractCrosspromoAd::OnClick(); }
  engine::Sink<> OnShow() override { return AbstractCrosspromoAd::OnShow(); }
  engine::Sink<> OnHide() override { return AbstractCrosspromoAd::OnHide(); }

 protected:
  bool IsLoadedApp(const std::string& bundleId, const std::string& languageCode) override;
};

// Like the back-fill interstitial, it keeps its base's test for a single app.
class FeaturedInterstitial : public AbstractFeatureAd, public ICrosspromoBaseAd {
 public:
  AdType GetAdType() const override { return AdType::Interstitial; }
  bool IsLoaded() override { return AbstractFeatureAd::IsLoaded(); }
  void Show() override { AbstractFeatureAd::Show(); }
  engine::Sink<> OnClick() override { return AbstractCrosspromoAd::OnClick(); }
  engine::Sink<> OnShow() override { return AbstractCrosspromoAd::OnShow(); }
  engine::Sink<> OnHide() override { return AbstractCrosspromoAd::OnHide(); }
};

class FeaturedRewarded : public AbstractFeatureAd, public ICrosspromoBaseAd {
 public:
  AdType GetAdType() const override { return AdType::Rewarded; }
  // Forwards to the base, where BackFillRewarded has its own version; the two rewarded ads
  // therefore reach this answer by different code.
  bool IsLoaded() override { return AbstractFeatureAd::IsLoaded(); }
  void Show() override { AbstractFeatureAd::Show(); }
  engine::Sink<> OnClick() override { return AbstractCrosspromoAd::OnClick(); }
  engine::Sink<> OnShow() override { return AbstractCrosspromoAd::OnShow(); }
  engine::Sink<> OnHide() override { return AbstractCrosspromoAd::OnHide(); }

 protected:
  // The only behaviour this class adds to its base besides the ad type.
  bool IsLoadedApp(const std::string& bundleId, const std::string& languageCode) override;
};

}  // namespace plexa
