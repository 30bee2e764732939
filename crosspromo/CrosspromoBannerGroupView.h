/*
 * Declares the group view that puts up a banner either as an image or as a video, with one Show
 * overload for each. The two single views and the canvas objects are references set on the
 * template, while the plain service pointers start out null. CurrentSingleView reports whatever
 * _current holds at that moment, whichever kind of banner it is.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"
#include "crosspromo/AbstractAdGroupView.h"
#include "crosspromo/CrosspromoBannerImageView.h"
#include "crosspromo/CrosspromoBannerVideoView.h"

namespace canvas {
class CanvasScaler;
class RectTransform;
}  // namespace canvas
namespace core {
class DeviceInfo;
}

namespace plexa {

class CrosspromoAdsViewController;

/// The banner, at the bottom (or top) of the safe area, image or video.
class CrosspromoBannerGroupView : public AbstractAdGroupView {
 public:
  /// Set on the template.
  engine::Ref<canvas::RectTransform> _canvasRect;
  engine::Ref<canvas::CanvasScaler> _canvasScaler;
  engine::Ref<canvas::RectTransform> _bannersRoot;
  engine::Ref<CrosspromoBannerImageView> _bannerImageView;
  engine::Ref<CrosspromoBannerVideoView> _bannerVideoView;

  void Inject(di::Container& c) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  AbstractAdSingleView* CurrentSingleView() const override { return _current.get(); }
  void Show(MediationNetwork network, std::shared_ptr<const engine::Sprite> sprite);
  void Show(MediationNetwork network, const std::string& videoPath);
  void SetPause(bool status);

 private:
  engine::Routine Prepare();
  void Place();
  bool Bottom() const;

  // Null in a fresh object, like the pointer below, so code that uses either must run after it has
  // been set.
  core::DeviceInfo* _deviceInfo = nullptr;
  CrosspromoAdsViewController* _adsViewController = nullptr;
  // Starts empty, so CurrentSingleView can return null and its callers must allow for that.
  engine::Ref<AbstractAdSingleView> _current;
  float _screenCoef = 1;
  engine::Connection _safeArea;
};

}  // namespace plexa
