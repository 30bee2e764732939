#pragma once
#include <string>

#include "sdk/engineads/Types.h"

namespace sdk::engineads {

/// The network's global callbacks; every listener hears every placement's.
class IEngineAdsListener {
 public:
  virtual ~IEngineAdsListener() = default;
  virtual void OnEngineAdsReady(const std::string& placementId) = 0;
  /// Names no placement.
  virtual void OnEngineAdsDidError(const std::string& message) = 0;
  virtual void OnEngineAdsDidStart(const std::string& placementId) = 0;
  virtual void OnEngineAdsDidFinish(const std::string& placementId, ShowResult showResult) = 0;
};

}  // namespace sdk::engineads
