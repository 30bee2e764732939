#pragma once
#include "ads/mediation/AbstractAdsZone.h"
#include "di/Container.h"
#include "engine/Event.h"
#include "crosspromo/CrosspromoController.h"
#include "crosspromo/ICrosspromoBaseAd.h"

namespace plexa::crosspromo::zones {

/// A cross-promotion ad behind a zone interface. It holds no ad of its own: a load is a test
/// of the ad's readiness, answered before it returns; the ad's click, show and hide are relayed
/// once the zone has subscribed. Main thread only.
template <class TAdapter, class Interface, ads::AdType Type>
class AbstractCrosspromoZone : public ads::mediation::AbstractAdsZone<TAdapter>, public Interface {
 public:
  AbstractCrosspromoZone(TAdapter& adapter, const plexa::MediationZoneData& zoneData)
      : ads::mediation::AbstractAdsZone<TAdapter>(adapter, zoneData, Type) {}

  void Inject(di::Container& c) {
    ads::mediation::AbstractAdsZone<TAdapter>::Inject(c);
    _crosspromoController = &c.Resolve<plexa::CrosspromoController>();
  }

  ads::AdType GetAdType() const override { return Type; }
  bool IsLoaded() override {
    auto* ad = AdOrNull();
    return ad && ad->IsLoaded();
  }
  /// Never sets the loading flag and relays nothing: the answer is OnLoad or OnFailedLoad.
  void Load() override {
    if (IsLoaded()) this->Loaded();
    else this->FailedLoaded();
  }
  void Dispose() override {}

 protected:
  /// The ad, read through the controller at every use; only while the controller has its ads.
  virtual plexa::ICrosspromoBaseAd& Ad() = 0;
  /// The ad, or null when the controller's initialise step never made its ads (a zone then
  /// stays unready and silent rather than reach into nothing).
  plexa::ICrosspromoBaseAd* AdOrNull() { return _crosspromoController->HasAds() ? &Ad() : nullptr; }

  void Subscribe() {
    auto* ad = AdOrNull();
    if (_subscribed || !ad) return;
    _subscribed = true;
    _subscriptions += ad->OnClick().Subscribe([this] { ClickHandler(); });
    _subscriptions += ad->OnShow().Subscribe([this] { ShowHandler(); });
    _subscriptions += ad->OnHide().Subscribe([this] { HideHandler(); });
  }

  plexa::CrosspromoController* _crosspromoController = nullptr;

 private:
  void ClickHandler() { this->_adapter->Clicked(&this->ZoneData(), Type); }
  void ShowHandler() { this->_adapter->Showed(&this->ZoneData(), Type); }
  void HideHandler() {
    // A cross-promotion rewarded ad grants its reward whenever it is hidden.
    if (Type == ads::AdType::Rewarded) this->_adapter->RewardReceived(&this->ZoneData(), "");
    this->_adapter->Closed(&this->ZoneData(), Type);
  }

  bool _subscribed = false;
  // The subscriptions end with the zone, so a zone gone is never called.
  engine::Connections _subscriptions;
};

}  // namespace plexa::crosspromo::zones
