#pragma once

namespace plexa::crosspromo::zones {

/// Layout constants offered to the cross-promotion views: the top offset on screens with a
/// notch, the interstitial's scale and the banner's height factor.
struct CrosspromoAdapterSettings {
  static constexpr float IPhoneXOffset = 45;
  static constexpr float InterstitialScaleCoef = 0.8f;
  static constexpr float BannerHeightCoef = 1;
};

}  // namespace plexa::crosspromo::zones
