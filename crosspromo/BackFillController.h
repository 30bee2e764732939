/*
 * Keeps the banner, interstitial and rewarded ad of one promotion source together and hands them
 * their localized data in a single step. Callers reach the ads by reference through the accessors,
 * while the controller keeps ownership. The data type, the ad types and the network are template
 * parameters, so another source needs only another set of arguments.
 */
#pragma once
#include <memory>
#include <string>

#include "plexa/BackFillData.h"
#include "plexa/FeaturedData.h"
#include "crosspromo/CrosspromoAds.h"

namespace plexa {

/// The three ads of one source, refreshed with the data's entry for the language.
template <class Data, class BannerAd, class InterstitialAd, class RewardedAd, MediationNetwork Network>
class AbstractCrosspromoController {
 public:
  // Takes ownership of the three ads. None may be null, because the accessors and Refresh
  // dereference them unchecked.
  AbstractCrosspromoController(std::unique_ptr<BannerAd> banner, std::unique_ptr<InterstitialAd> interstitial,
                               std::unique_ptr<RewardedAd> rewarded)
      : _banner(std::move(banner)), _interstitial(std::move(interstitial)), _rewarded(std::move(rewarded)) {}

  MediationNetwork _mediationNetwork() const { return Network; }
  BannerAd& Banner() { return *_banner; }
  InterstitialAd& Interstitial() { return *_interstitial; }
  RewardedAd& Rewarded() { return *_rewarded; }

  /// The entry for the language, else the default; nothing changes without either.
  void Refresh(const Data& data, const std::string& languageCode) {
    // One lookup serves all three ads, so they cannot end up on entries for different languages.
    const auto* entry = data.GetLocalization(languageCode);
    if (!entry) return;
    _banner->Refresh(*entry);
    _interstitial->Refresh(*entry);
    _rewarded->Refresh(*entry);
  }

 private:
  std::unique_ptr<BannerAd> _banner;
  std::unique_ptr<InterstitialAd> _interstitial;
  std::unique_ptr<RewardedAd> _rewarded;
};

class BackFillController : public AbstractCrosspromoController<BackFillData, BackFillBanner, BackFillInterstitial,
                                                               BackFillRewarded, MediationNetwork::CrosspromoBackFill> {
 public:
  using AbstractCrosspromoController::AbstractCrosspromoController;
};

}  // namespace plexa
