#pragma once
#include "sdk/AdNetworkKit.h"
#include "sdk/ironsource/IronSourceAgent.h"

namespace sdk::ironsource {

/// The IronSource stand-in's entry point and its kit (modes, settings, call log).
class IronSource {
 public:
  static IronSourceAgent& Agent();
  static AdNetworkKit& Kit();
  /// Back to its start: no state, no subscribers, the kit's defaults.
  static void Reset();
};

}  // namespace sdk::ironsource
