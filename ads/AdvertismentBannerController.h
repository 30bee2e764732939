#pragma once
#include <memory>

#include "ads/AdvertismentBannerPause.h"
#include "ads/IAdBehavior.h"
#include "core/IBannerShow.h"
#include "core/IContentService.h"
#include "core/IDebugService.h"
#include "di/Container.h"
#include "di/Lifecycle.h"
#include "engine/Event.h"

namespace ads {

/// Rotates the banner once the main menu has asked: every 33 s of game time it shows the
/// first loaded banner zone, or hides the banner when none is loaded. Any pause lock freezes
/// it; all content open or ads off stop it for the run.
class AdvertismentBannerController : public core::IBannerShow,
                                     public di::IInitializable,
                                     public di::IDisposable,
                                     public di::ITickable {
 public:
  using Interfaces = di::Interfaces<core::IBannerShow, di::IInitializable, di::IDisposable, di::ITickable>;
  static constexpr float BannerRotationTime = 33.0f;

  void Inject(di::Container& c);
  void Initialize() override;
  void Dispose() override;

  /// Starts the rotation, once; not in a premium build, with ads off or all content open.
  void Show() override;
  /// Switches the rotation, but only after Show has run. The timer keeps its value.
  void SetRotationState(bool state);
  void Tick() override;

  bool RotationEnabled() const { return _rotationEnabled; }
  float Timer() const { return _timer; }
  AdvertismentBannerPause* BannerPause() const { return _bannerPause.get(); }

 private:
  void HideBanners();
  void Log(const char* message) const;

  core::IDebugService* _debugService = nullptr;
  core::IContentService* _contentService = nullptr;
  IAdBehavior* _masterAdBehavior = nullptr;
  bool _initiated = false;
  bool _rotationEnabled = false;
  float _timer = BannerRotationTime;  // the first tick acts at once
  std::unique_ptr<AdvertismentBannerPause> _bannerPause;
  engine::Connections connections_;
};

}  // namespace ads
