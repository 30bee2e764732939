#pragma once
#include <string>

#include "engine/Event.h"
#include "sdk/AdNetworkKit.h"
#include "sdk/engineads/IEngineAdsListener.h"
#include "sdk/engineads/MetaData.h"

namespace sdk::engineads {

/// The EngineAds stand-in. It keeps the ads itself, per placement: a load makes a placement
/// ready and tells every listener; a show plays it on the kit's ad screen. Loads made before
/// its start are accepted. Callbacks come by the kit's mode.
class Advertisement {
 public:
  static void SetMetaData(const MetaData& metaData);
  static void Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad);
  static bool isInitialized();
  /// The listener is called until the connection is cut; cutting it waits for a call under
  /// way on another thread.
  [[nodiscard]] static engine::Connection AddListener(IEngineAdsListener* listener);

  /// A placement already loading is not asked again; a ready one reports ready again.
  static void Load(const std::string& placementId);
  static bool IsReady(const std::string& placementId);
  /// Not ready: an error, then a failed finish.
  static void Show(const std::string& placementId);
  static std::string version();

  static AdNetworkKit& Kit();
  /// Back to its start: no placements, no listeners, no banner, the kit's defaults.
  static void Reset();
};

}  // namespace sdk::engineads
