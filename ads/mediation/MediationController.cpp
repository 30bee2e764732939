/*
 * Two event paths, the data update and the scene load, meet in Init, whose flag lets only the
 * first arrival through. Init asks the factory for adapters and then for holders, and starts a
 * routine that offers each holder a load and draws the next pause. Inject has to run before
 * Initialize, because the handlers use the resolved pointers unchecked. Tick runs apart from the
 * routine and skips holders that were not made.
 */
#include "ads/mediation/MediationController.h"

#include "ads/mediation/MediationBanner.h"
#include "ads/mediation/MediationFactory.h"
#include "ads/mediation/MediationInterstitial.h"
#include "ads/mediation/MediationReward.h"
#include "core/DebugServiceTagConsts.h"
#include "engine/Random.h"

namespace ads::mediation {

// Defaulted here and not in the header, where the holder classes are only forward declared and
// their unique_ptr members could not be destroyed.
MediationController::MediationController() = default;
MediationController::~MediationController() = default;

void MediationController::Inject(di::Container& c) {
  _coppa = &c.Resolve<core::COPPA>();
  _debugService = &c.Resolve<core::IDebugService>();
  _contentService = &c.Resolve<core::IContentService>();
  _internetConnection = &c.Resolve<core::IInternetConnection>();
  _plexaDataHolder = &c.Resolve<plexa::PlexaDataHolder>();
  _mediationFactory = &c.Resolve<MediationFactory>();
  _levelChanger = &c.Resolve<core::LevelChanger>();
  // Held for the other platform's identifier prompt; never called here.
  _nativeAdsService = c.TryResolve<INativeAdsService>();
}

void MediationController::Initialize() {
  _dataConnection = _plexaDataHolder->OnMediationDataUpdated().Subscribe([this] { OnMediationDataUpdated(); });
  _loadConnection = _levelChanger->OnStartLoad().Subscribe([this](core::LevelId) {
    // Data held is enough here, age or not.
    if (_plexaDataHolder->MediationData()) Init();
  });
}

void MediationController::Dispose() {
  _dataConnection.Disconnect();
  _loadConnection.Disconnect();
  _ageConnection.Disconnect();
}

void MediationController::OnMediationDataUpdated() {
  if (_coppa->AgeExists()) {
    Init();
    return;
  }
  // Data may be updated several times while the age is still unknown; one waiting subscription is
  // enough, and a second would be redundant.
  if (_ageConnection.connected()) return;
  _ageConnection = _coppa->OnAgeUpdate().Subscribe([this] {
    _ageConnection.Disconnect();
    Init();
  });
}

void MediationController::Init() {
  if (_initiated) return;
  // Set before the purchase check, so a start refused there is final too: later calls return above
  // and no adapters or holders get made.
  _initiated = true;
  _ageConnection.Disconnect();
  if (!_contentService->AdsEnabled()) {
    _debugService->Log(core::DebugServiceTagConsts::ADS, "Mediation: caching disabled by purchase", engine::Color(1, 0, 0));
    return;
  }
  // Adapters come first because the holders' zones are built on them; in the reverse order the
  // factory would drop every zone.
  _mediationFactory->CreateAdapters();
  auto data = _plexaDataHolder->MediationData();
  if (data && data->AdTypesData) {
    for (const auto& adTypeData : *data->AdTypesData) {
      // The first record of a type wins: a later one would orphan a holder in use.
      switch (adTypeData.AdType) {
        case AdType::Banner:
          if (!_mediationBanner) _mediationBanner = _mediationFactory->CreateMediationBanner(adTypeData);
          break;
        case AdType::Interstitial:
          if (!_mediationInterstitial) _mediationInterstitial = _mediationFactory->CreateMediationInterstitial(adTypeData);
          break;
        case AdType::Rewarded:
          if (!_mediationReward) _mediationReward = _mediationFactory->CreateMediationReward(adTypeData);
          break;
        default: break;
      }
    }
  }
  StartRoutine(CachingRoutine());
}

engine::Routine MediationController::CachingRoutine() {
  for (;;) {
    // The pass precedes the wait, so loading is first requested at once and the wait uses the
    // pause that this pass has just drawn.
    CachePass();
    co_await engine::WaitForSeconds(_cacheRepeateTime);
  }
}

void MediationController::CachePass() {
  _debugService->Log(core::DebugServiceTagConsts::ADS, "Mediation: Caching ads");
  if (_waterfallState && _internetConnection->IsInternetExists()) {
    // The ads switch is asked again on each pass, for banners alone: if it goes off after the
    // start, banner loads stop here while the other two go on.
    if (_contentService->AdsEnabled() && _mediationBanner) _mediationBanner->Load(false);
    if (_mediationInterstitial) _mediationInterstitial->Load(false);
    if (_mediationReward) _mediationReward->Load(false);
  }
  // Done even when loading was skipped, so listeners still hear of the pass and the routine has a
  // fresh pause.
  _cacheRepeateTime = engine::Random::Range(30.0f, 60.0f);
  _onCache.Raise();
}

void MediationController::Tick() {
  if (_mediationBanner) _mediationBanner->Tick();
  if (_mediationInterstitial) _mediationInterstitial->Tick();
  if (_mediationReward) _mediationReward->Tick();
}

IBannerZone* MediationController::CurrentBanner() const {
  return _mediationBanner ? _mediationBanner->ShowedBannerZone() : nullptr;
}

}  // namespace ads::mediation
