#pragma once
#include <memory>
#include <string>

#include "engine/SharedEvent.h"
#include "sdk/yandex/FullScreenAd.h"

namespace sdk::yandex {

/// One full-screen ad: shown, it opens the stand-in's ad screen and reports itself shown;
/// a tap on the close button dismisses it. Its events come on the network's thread.
class Interstitial : public FullScreenAd, public std::enable_shared_from_this<Interstitial> {
 public:
  static std::shared_ptr<Interstitial> Create(std::string blockId);

  void LoadAd(const AdRequest& request);
  /// Not loaded: the failed show is reported.
  void Show();
  void Destroy();

  engine::SharedEvent<> OnInterstitialLoaded;
  engine::SharedEvent<const AdFailureEventArgs&> OnInterstitialFailedToLoad;
  engine::SharedEvent<> OnInterstitialOpened;
  engine::SharedEvent<> OnInterstitialClosed;
  engine::SharedEvent<> OnInterstitialLeftApplication;
  engine::SharedEvent<> OnInterstitialShown;
  engine::SharedEvent<const AdFailureEventArgs&> OnInterstitialFailedToShow;
  engine::SharedEvent<> OnInterstitialDismissed;


 private:
  explicit Interstitial(std::string blockId) : FullScreenAd(std::move(blockId)) {}
};

}  // namespace sdk::yandex
