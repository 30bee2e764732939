#pragma once
#include "ads/AdvertismentController.h"
#include "core/IDebugService.h"
#include "di/Container.h"
#include "di/Lifecycle.h"
#include "engine/Event.h"

namespace ads {

/// Mutes the whole game while a full-screen ad shows: the listener volume goes to exactly 0
/// at its show and exactly 1 at its close. Banners leave it alone. An ad whose close never
/// comes would leave the game silent, so the app's resume or a failed full-screen show also
/// turns the sound on while an ad holds it off.
class AdvertismentSoundSwitcher : public di::IInitializable, public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable, di::IDisposable>;

  void Inject(di::Container& c);
  void Initialize() override;
  void Dispose() override;

 private:
  void SetGameSound(bool on);

  core::IDebugService* _debugService = nullptr;
  AdvertismentController* _advertismentController = nullptr;
  bool heldOff_ = false;
  engine::Connections connections_;
};

}  // namespace ads
