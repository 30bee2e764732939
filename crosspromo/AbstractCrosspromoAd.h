#pragma once
#include <string>

#include "engine/Event.h"
#include "plexa/AdType.h"
#include "plexa/MediationNetwork.h"
#include "crosspromo/ICrosspromoBaseAd.h"

namespace di {
class Container;
}
namespace services {
class BaseEventsSender;
class IParentalControl;
}  // namespace services
namespace ui {
class ILocalizationController;
}

namespace plexa {

class AbstractCrosspromoAdType;
class CrosspromoAdsViewController;
class CrosspromoController;
class CrosspromoLoadManager;
class PlexaDataHolder;

/// Decides which app to show, counts and reports, and turns the view's click into the store
/// transition behind the parental gate. It answers only view events of its own type and source.
class AbstractCrosspromoAd {
 public:
  virtual ~AbstractCrosspromoAd() = default;
  void Inject(di::Container& c);
  /// Subscribes to the view controller's events; called once right after creation.
  void Init();

  virtual AdType GetAdType() const = 0;
  virtual MediationNetwork GetMediationNetwork() const = 0;
  virtual bool IsLoaded() = 0;
  virtual void Show() = 0;

  engine::Sink<> OnClick() { return engine::Sink<>(_onClick); }
  engine::Sink<> OnShow() { return engine::Sink<>(_onShow); }
  engine::Sink<> OnHide() { return engine::Sink<>(_onHide); }

 protected:
  /// The app is known with a store page, and its medium for this ad is cached.
  virtual bool IsLoadedApp(const std::string& bundleId, const std::string& languageCode);
  virtual void Show(const std::string& bundleId);
  virtual void ClickHandler(AdType adType, MediationNetwork mediationNetwork);
  bool Mine(AdType adType, MediationNetwork network) const { return adType == GetAdType() && network == GetMediationNetwork(); }
  void Transition(const std::string& url);
  AbstractCrosspromoAdType* Presenter(AdType adType) const;
  /// The app the presenter of this ad's type showed last.
  std::string ShownBundleId() const;
  /// "banner_backfill", "rewarded_featured"...
  std::string _analyticsAdType() const;

  services::BaseEventsSender* BaseEvents = nullptr;
  ui::ILocalizationController* _localizationController = nullptr;
  PlexaDataHolder* _plexaDataHolder = nullptr;
  CrosspromoController* _crosspromoController = nullptr;
  CrosspromoLoadManager* _crosspromoLoadManager = nullptr;

 private:
  void ShowHandler(AdType adType, MediationNetwork network);
  void HideHandler(AdType adType, MediationNetwork network);

  CrosspromoAdsViewController* _crosspromoAdsViewController = nullptr;
  services::IParentalControl* _parentalControl = nullptr;
  engine::Event<> _onClick, _onShow, _onHide;
  engine::Connections _viewEvents;
};

}  // namespace plexa
