/*
 * Drives the banner from Tick, which adds up game time and periodically asks the provider to show
 * or hide. Show opens the rotation by setting _initiated, and without that flag SetRotationState
 * ignores each request. The content service's events hide the banner and switch the rotation off.
 * A held pause lock stops Tick before it touches the timer.
 */
#include "ads/AdvertismentBannerController.h"

#include "core/DebugServiceTagConsts.h"
#include "engine/Math.h"
#include "engine/Time.h"

namespace ads {

void AdvertismentBannerController::Inject(di::Container& c) {
  _debugService = &c.Resolve<core::IDebugService>();
  _contentService = &c.Resolve<core::IContentService>();
  _masterAdBehavior = c.TryResolve<IAdBehavior>();  // with none bound there is nothing to rotate
}

void AdvertismentBannerController::Initialize() {
  _debugService->Log(core::DebugServiceTagConsts::ADS, "AdvertismentBannerController start initialize");
  connections_ += _contentService->OnUnlockAll().Subscribe([this] { HideBanners(); });
  connections_ += _contentService->OnAdsDisabled().Subscribe([this] { HideBanners(); });
  if (!_masterAdBehavior) return;
  // The mediation's provider never reports its start; the main menu's Show starts the rotation.
  connections_ += _masterAdBehavior->OnAdvertismentInit([this](const std::string&) { SetRotationState(true); });
  // Exists only with a provider, so BannerPause() can return null and Tick tests the pointer.
  _bannerPause = std::make_unique<AdvertismentBannerPause>(*_masterAdBehavior);
}

void AdvertismentBannerController::Dispose() { connections_.Clear(); }

void AdvertismentBannerController::Log(const char* message) const {
  _debugService->Log(core::DebugServiceTagConsts::ADS, message, engine::Color(1, 0, 0));
}

void AdvertismentBannerController::Show() {
  if (_contentService->BuildType() == core::BuildType::Premium || !_contentService->AdsEnabled() ||
      _contentService->IsUnlockAll() || _initiated)
    return;
  Log("Banner show");
  _initiated = true;
  SetRotationState(true);
}

void AdvertismentBannerController::SetRotationState(bool state) {
  // A provider start report that comes before Show therefore changes nothing.
  if (!_initiated) return;
  _rotationEnabled = state;
  Log(state ? "Banner rotation statred" : "Banner rotation stoped");
}

void AdvertismentBannerController::Tick() {
  // Returning before time is added freezes the timer: paused at 20 s, the rotation still needs 13
  // s after the last lock goes.
  if (!_rotationEnabled || !_masterAdBehavior || (_bannerPause && _bannerPause->Paused())) return;
  _timer += engine::Time::deltaTime();
  if (_timer < BannerRotationTime) return;
  // Reset to zero, not reduced by the period: a tick that reaches 33.4 drops the extra 0.4 s.
  _timer = 0;
  if (_masterAdBehavior->IsAvailable(AdType::Banner)) _masterAdBehavior->Show(AdType::Banner, "");
  else _masterAdBehavior->Hide(AdType::Banner);
}

void AdvertismentBannerController::HideBanners() {
  Log("Banner hide");
  if (_masterAdBehavior) _masterAdBehavior->Hide(AdType::Banner);
  // _initiated stays set, so a later Show call returns early and does not restart the rotation.
  SetRotationState(false);
}

}  // namespace ads
