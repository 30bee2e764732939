#pragma once
#include <functional>

#include "ads/AdType.h"
#include "ads/mediation/MediationZoneDataProxy.h"
#include "engine/Event.h"

namespace ads::mediation {

/// One ad placement of one network. Its answers and flags may change on the network's
/// thread; callers on the main thread read each flag as a whole.
class IAdsZone {
 public:
  virtual ~IAdsZone() = default;

  /// The zone's load succeeded / failed. The connection may be cut on any thread.
  [[nodiscard]] virtual engine::Connection OnLoad(std::function<void()> handler) = 0;
  [[nodiscard]] virtual engine::Connection OnFailedLoad(std::function<void()> handler) = 0;
  virtual const MediationZoneDataProxy& ZoneData() const = 0;
  /// An ad is ready to show.
  virtual bool IsLoaded() = 0;
  /// A load request is pending.
  virtual bool IsLoadingInProgress() const = 0;
  /// Starts loading one ad; the zone answers later with OnLoad or OnFailedLoad, or not at all.
  virtual void Load() = 0;
  /// Drops the loaded ad and the network objects the zone holds.
  virtual void Dispose() = 0;
  /// The zone class's ad type (named apart from the type `AdType`).
  virtual AdType GetAdType() const = 0;
};

}  // namespace ads::mediation
