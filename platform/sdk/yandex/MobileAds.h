#pragma once
#include "sdk/AdNetworkKit.h"

namespace sdk::yandex {

/// The Yandex stand-in's consent switch and its kit (modes, settings, call log). The network
/// needs no start call.
class MobileAds {
 public:
  static void SetUserConsent(bool consent);
  /// The last consent given; false before any.
  static bool UserConsent();
  static bool UserConsentSet();

  static AdNetworkKit& Kit();
  static void Reset();
};

}  // namespace sdk::yandex
