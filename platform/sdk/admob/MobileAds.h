#pragma once
#include <functional>

#include "sdk/AdNetworkKit.h"
#include "sdk/admob/AdTypes.h"

namespace sdk::admob {

/// The AdMob stand-in's start and its kit (modes, settings, call log).
class MobileAds {
 public:
  static void SetiOSAppPauseOnBackground(bool pause);
  /// Loads made before it are accepted; the completion comes on the network's thread.
  static void Initialize(std::function<void(InitializationStatus)> done);
  static bool Initialized();

  static AdNetworkKit& Kit();
  static void Reset();
};

}  // namespace sdk::admob
