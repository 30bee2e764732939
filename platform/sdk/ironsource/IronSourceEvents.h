#pragma once
#include <string>

#include "sdk/NetworkEvent.h"
#include "sdk/ironsource/Types.h"

namespace sdk::ironsource {

/// The stand-in's static demand-only events. Each carries the instance id and reaches every
/// subscriber, whose business it is to keep to its own instance. They come on the network's
/// thread; a test may raise any of them for any id.
struct IronSourceEvents {
  using InstanceEvent = NetworkEvent<const std::string&>;
  using InstanceErrorEvent = NetworkEvent<const std::string&, const IronSourceError&>;

  static InstanceEvent onInterstitialAdReadyDemandOnlyEvent;
  static InstanceErrorEvent onInterstitialAdLoadFailedDemandOnlyEvent;
  static InstanceEvent onInterstitialAdOpenedDemandOnlyEvent;
  static InstanceErrorEvent onInterstitialAdShowFailedDemandOnlyEvent;
  static InstanceEvent onInterstitialAdClickedDemandOnlyEvent;
  static InstanceEvent onInterstitialAdClosedDemandOnlyEvent;

  static InstanceEvent onRewardedVideoAdLoadedDemandOnlyEvent;
  static InstanceErrorEvent onRewardedVideoAdLoadFailedDemandOnlyEvent;
  static InstanceEvent onRewardedVideoAdOpenedDemandOnlyEvent;
  static InstanceErrorEvent onRewardedVideoAdShowFailedDemandOnlyEvent;
  static InstanceEvent onRewardedVideoAdRewardedDemandOnlyEvent;
  static InstanceEvent onRewardedVideoAdClickedDemandOnlyEvent;
  static InstanceEvent onRewardedVideoAdClosedDemandOnlyEvent;

  /// Drops every subscriber (between tests).
  static void Clear();
};

}  // namespace sdk::ironsource
