#pragma once
#include <vector>

#include "core/IBackButtonListiner.h"
#include "di/Lifecycle.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "plexa/AdType.h"
#include "plexa/MediationNetwork.h"

namespace canvas {
class CanvasScaler;
class RectTransform;
}  // namespace canvas
namespace core {
class DeviceInfo;
}
namespace engine {
class GameObject;
}

namespace plexa {

class CrosspromoBannerGroupView;
class CrosspromoIconGroupView;
class CrosspromoInterstitialGroupView;
class CrosspromoRewardGroupView;
class PlexaParentalControlView;

/// The root of the cross-promotion canvas over the game. While a full-screen view or the
/// gate view is up it blocks the game's touch input and takes the back key first.
class CrosspromoAdsViewController : public engine::Behaviour, public core::IBackButtonListiner {
 public:
  using Interfaces = di::Interfaces<core::IBackButtonListiner>;

  struct ScaledObject {
    engine::Ref<engine::GameObject> _transform;  // the object whose transform is scaled
    /// Its width in reference pixels.
    float _pixelWidth = 2048;
    float _scaleCoef = 1;
  };

  static constexpr engine::Vector2 ReferenceResolution{2048, 1152};

  /// Set on the template.
  engine::Ref<canvas::RectTransform> _canvasRect;
  engine::Ref<canvas::CanvasScaler> _canvasScaler;
  engine::Ref<CrosspromoBannerGroupView> _bannerGroupView;
  engine::Ref<CrosspromoInterstitialGroupView> _interstitialGroupView;
  engine::Ref<CrosspromoRewardGroupView> _rewardGroupView;
  engine::Ref<CrosspromoIconGroupView> _iconGroupView;
  engine::Ref<PlexaParentalControlView> _parentalControlView;
  std::vector<ScaledObject> _scaledObjects;

  engine::Sink<AdType, MediationNetwork> OnClick() { return engine::Sink<AdType, MediationNetwork>(_onClick); }
  engine::Sink<AdType, MediationNetwork> OnShow() { return engine::Sink<AdType, MediationNetwork>(_onShow); }
  engine::Sink<AdType, MediationNetwork> OnHide() { return engine::Sink<AdType, MediationNetwork>(_onHide); }

  CrosspromoBannerGroupView& BannerGroupView() { return *_bannerGroupView.get(); }
  CrosspromoInterstitialGroupView& InterstitialGroupView() { return *_interstitialGroupView.get(); }
  CrosspromoRewardGroupView& RewardGroupView() { return *_rewardGroupView.get(); }
  CrosspromoIconGroupView& IconGroupView() { return *_iconGroupView.get(); }

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;

  void PushClickEvent(AdType adType, MediationNetwork network) { _onClick.Raise(adType, network); }
  void PushShowEvent(AdType adType, MediationNetwork network);
  void PushHideEvent(AdType adType, MediationNetwork network);
  /// Blocks the game's touch input exactly while a full-screen view or the gate view is up.
  void RefreshState();
  void ShowPlexaParentControl();
  /// The interstitial, the rewarded or the icon view is up.
  bool FullscreenShowed() const;

  bool ActivateForBackButton() const override { return FullscreenShowed(); }
  void BackButtonClick() override;

 private:
  void ApplyOrientation();

  core::DeviceInfo* _deviceInfo = nullptr;
  engine::Event<AdType, MediationNetwork> _onClick, _onShow, _onHide;
  engine::Connection _orientation;
};

}  // namespace plexa
