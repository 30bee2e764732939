#pragma once
#include <atomic>
#include <memory>
#include <utility>

#include "ads/mediation/IAdsZone.h"
#include "ads/mediation/MediationUtils.h"
#include "core/IDebugService.h"
#include "di/Container.h"
#include "engine/SharedEvent.h"
#include "plexa/MediationData.h"

namespace ads::mediation {

/// The base of every zone of the network whose adapter class is T. Zones are held by shared
/// pointer, so network callbacks that may outlive a zone hold it weakly.
template <class T>
class AbstractAdsZone : public virtual IAdsZone, public std::enable_shared_from_this<AbstractAdsZone<T>> {
 public:
  /// The zone id is chosen here, once, so reports on any thread read a settled value.
  AbstractAdsZone(T& adapter, const plexa::MediationZoneData& zoneData, AdType adType)
      : _adapter(&adapter), zoneData_{zoneData.Network, MediationUtils::GetZoneId(zoneData, adType)} {}

  void Inject(di::Container& c) { _debugService = &c.Resolve<core::IDebugService>(); }

  engine::Connection OnLoad(std::function<void()> handler) override { return onLoad_.Subscribe(std::move(handler)); }
  engine::Connection OnFailedLoad(std::function<void()> handler) override {
    return onFailedLoad_.Subscribe(std::move(handler));
  }
  const MediationZoneDataProxy& ZoneData() const override { return zoneData_; }
  bool IsLoadingInProgress() const override { return isLoadingInProgress_.load(); }

 protected:
  /// Raises OnLoad / OnFailedLoad; the loading flag is the zone class's business.
  void Loaded() { onLoad_.Raise(); }
  void FailedLoaded() { onFailedLoad_.Raise(); }
  void SetLoadingInProgress(bool value) { isLoadingInProgress_.store(value); }

  core::IDebugService* _debugService = nullptr;
  T* _adapter;  // adapters live for the whole run

 private:
  const MediationZoneDataProxy zoneData_;
  std::atomic<bool> isLoadingInProgress_{false};
  engine::SharedEvent<> onLoad_;
  engine::SharedEvent<> onFailedLoad_;
};

}  // namespace ads::mediation
