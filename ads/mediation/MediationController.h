#pragma once
#include <memory>

#include "ads/mediation/IBannerZone.h"
#include "ads/mediation/INativeAdsService.h"
#include "core/COPPA.h"
#include "core/IContentService.h"
#include "core/IDebugService.h"
#include "core/IInternetConnection.h"
#include "core/LevelChanger.h"
#include "di/Container.h"
#include "di/Lifecycle.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "plexa/PlexaDataHolder.h"

namespace ads::mediation {

class MediationBanner;
class MediationFactory;
class MediationInterstitial;
class MediationReward;

/// Starts the mediation once, when the remote mediation data and the user's age are known
/// (or at the next scene load once the data is held), builds it through the factory, and
/// keeps the ad caches filled by a caching pass every 30 to 60 s of game time.
class MediationController : public engine::Behaviour, public di::IInitializable, public di::IDisposable, public di::ITickable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable, di::ITickable>;

  MediationController();
  ~MediationController() override;

  void Inject(di::Container& c) override;
  /// Listens for the mediation data and for scene loads.
  void Initialize() override;
  void Dispose() override;
  /// The holders' time-outs, banner first.
  void Tick() override;

  /// Starts the mediation; later calls return at once.
  void Init();
  void SetWaterfallState(bool state) { _waterfallState = state; }

  /// Raised after every caching pass.
  engine::Sink<> OnCache() { return engine::Sink<>(_onCache); }

  mediation::MediationBanner* MediationBanner() const { return _mediationBanner.get(); }
  mediation::MediationInterstitial* MediationInterstitial() const { return _mediationInterstitial.get(); }
  mediation::MediationReward* MediationReward() const { return _mediationReward.get(); }
  /// The banner zone on screen; null with no banner holder or no shown banner.
  IBannerZone* CurrentBanner() const;
  bool WaterfallState() const { return _waterfallState; }
  float CacheRepeateTime() const { return _cacheRepeateTime; }
  bool IsTestMode() const { return _isTestMode; }
  /// Test ads and test devices; off in this system.
  void SetTestMode(bool on) { _isTestMode = on; }
  bool Initiated() const { return _initiated; }

 private:
  void OnMediationDataUpdated();
  engine::Routine CachingRoutine();
  void CachePass();

  core::COPPA* _coppa = nullptr;
  core::IDebugService* _debugService = nullptr;
  core::IContentService* _contentService = nullptr;
  core::IInternetConnection* _internetConnection = nullptr;
  plexa::PlexaDataHolder* _plexaDataHolder = nullptr;
  MediationFactory* _mediationFactory = nullptr;
  core::LevelChanger* _levelChanger = nullptr;
  INativeAdsService* _nativeAdsService = nullptr;

  bool _initiated = false;
  bool _waterfallState = true;
  float _cacheRepeateTime = 0;
  bool _isTestMode = false;  // a setting: no test ads in this system
  std::unique_ptr<mediation::MediationBanner> _mediationBanner;
  std::unique_ptr<mediation::MediationInterstitial> _mediationInterstitial;
  std::unique_ptr<mediation::MediationReward> _mediationReward;
  engine::Event<> _onCache;
  engine::Connection _dataConnection;
  engine::Connection _loadConnection;
  engine::Connection _ageConnection;
};

}  // namespace ads::mediation
