/*
 * Switches the listener volume from the controller's ad reports and the app's pause event, with
 * heldOff_ recording whether the last switch was a mute. The controller raises its events on the
 * main thread, so the flag needs no lock.
 */
#include "ads/AdvertismentSoundSwitcher.h"

#include "audio/AudioMixer.h"
#include "core/DebugServiceTagConsts.h"
#include "engine/World.h"

namespace ads {

void AdvertismentSoundSwitcher::Inject(di::Container& c) {
  _debugService = &c.Resolve<core::IDebugService>();
  _advertismentController = &c.Resolve<AdvertismentController>();
}

void AdvertismentSoundSwitcher::Initialize() {
  connections_ += _advertismentController->OnShowed().Subscribe([this](const std::string&, AdType type, const std::string&) {
    if (type != AdType::Banner) SetGameSound(false);
  });
  connections_ += _advertismentController->OnClosed().Subscribe([this](const std::string&, AdType type) {
    if (type != AdType::Banner) SetGameSound(true);
  });
  connections_ += _advertismentController->OnFailedShowed().Subscribe([this](const std::string&, AdType type) {
    // Without a mute in force, a failed show leaves the volume untouched.
    if (type != AdType::Banner && heldOff_) SetGameSound(true);
  });
  connections_ += engine::World::Current().applicationPause.Subscribe([this](bool paused) {
    // Only a resume during a mute acts, and it restores sound even if the ad has not reported its
    // close.
    if (!paused && heldOff_) SetGameSound(true);
  });
}

void AdvertismentSoundSwitcher::Dispose() { connections_.Clear(); }

void AdvertismentSoundSwitcher::SetGameSound(bool on) {
  _debugService->Log(core::DebugServiceTagConsts::ADS, std::string("AdvertismentSoundSwitcher SetGameSound = ") + (on ? "True" : "False"));
  heldOff_ = !on;
  engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
}

}  // namespace ads
