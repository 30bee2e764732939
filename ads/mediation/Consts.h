#pragma once

namespace ads::mediation {

struct Consts {
  /// Load time-outs per ad type, in seconds.
  static constexpr float BannerTimeout = 5.0f;
  static constexpr float InterstitialTimeout = 10.0f;
  static constexpr float RewardTimeout = 10.0f;
  /// The mediation's version, shown on the test screen.
  static constexpr const char* Version = "2.0.2(250220)";
};

}  // namespace ads::mediation
