/*
 * Places the banner root at the configured screen edge, clear of the unsafe margin, and switches
 * between an image view and a video view. Preparation runs once from Start and sets scale and
 * pivot; placement is repeated whenever the safe area changes. The view shown last is remembered,
 * because pausing is directed at that one.
 */
#include "crosspromo/CrosspromoBannerGroupView.h"

#include "ads/mediation/MediationSettings.h"
#include "canvas/Canvas.h"
#include "canvas/RectTransform.h"
#include "core/DeviceInfo.h"
#include "di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "crosspromo/CrosspromoAdsViewController.h"

namespace plexa {

namespace {
constexpr ads::BannerPosition kBannerPosition = ads::mediation::MediationSettings::BannerPosition;
}  // namespace

void CrosspromoBannerGroupView::Inject(di::Container& c) {
  _deviceInfo = c.TryResolve<core::DeviceInfo>();
  _adsViewController = gameObject().GetComponentInParent<CrosspromoAdsViewController>();  // its canvas
}

bool CrosspromoBannerGroupView::Bottom() const { return kBannerPosition == ads::BannerPosition::Bottom; }

void CrosspromoBannerGroupView::Start() {
  // The routine is started on the parent controller, not on this object; without that parent no
  // preparation takes place.
  if (_adsViewController) _adsViewController->StartRoutine(Prepare());
}

engine::Routine CrosspromoBannerGroupView::Prepare() {
  // The root stays hidden until Place has positioned it, so the banner is not seen at a wrong spot
  // during the wait.
  if (auto* root = _bannersRoot.get()) root->gameObject().SetActive(false);
  co_await engine::EndOfFrame();
  auto* rect = _canvasRect.get();
  auto* scaler = _canvasScaler.get();
  // A canvas 1440 high against a reference of 1152 gives 1440 / 1152 * 0.8 = 1. If the sizes are
  // unusable, the previous coefficient stays.
  if (rect && scaler && scaler->referenceResolution.y > 0) _screenCoef = rect->height() / scaler->referenceResolution.y * 0.8f;
  if (auto* root = _bannersRoot.get()) {
    // The pivot sits on the edge the banner is attached to, so scaling grows it towards the middle
    // of the screen.
    root->pivot = {0.5f, Bottom() ? 0.0f : 1.0f};
    root->transform().SetLocalScale({_screenCoef, _screenCoef, 1});
  }
  Place();
}

void CrosspromoBannerGroupView::Place() {
  auto* root = _bannersRoot.get();
  auto* rect = _canvasRect.get();
  if (!root || !rect) return;
  const engine::Rect safe = core::DeviceInfo::SafeArea();
  const float screenH = static_cast<float>(engine::Screen::height());
  const float canvasH = rect->height();
  // Converts the unsafe margin from pixels to canvas units, with safe.y counted from the top. On a
  // 2000-pixel screen with safe.y 100, safe height 1840 and canvas height 1000, the bottom margin
  // is 60 pixels or 30 units, giving y = 30 - 500 = -470; at the top it is -50 + 500 = 450.
  float offset = 0;
  if (screenH > 0)
    offset = Bottom() ? (screenH - safe.y - safe.height) / screenH * canvasH : -(safe.y / screenH * canvasH);
  root->transform().SetLocalPosition({0, offset + canvasH * 0.5f * (Bottom() ? -1.0f : 1.0f), 0});
  root->gameObject().SetActive(true);
}

void CrosspromoBannerGroupView::OnEnable() {
  if (_deviceInfo) _safeArea = _deviceInfo->OnSafeAreaChange().Subscribe([this] { Place(); });
}

void CrosspromoBannerGroupView::OnDisable() { _safeArea = {}; }

void CrosspromoBannerGroupView::Show(MediationNetwork network, std::shared_ptr<const engine::Sprite> sprite) {
  // The video view, when up, stays up as well.
  _current = _bannerImageView.get();
  if (auto* v = _bannerImageView.get()) v->Show({network, std::move(sprite)});
}

void CrosspromoBannerGroupView::Show(MediationNetwork network, const std::string& videoPath) {
  _current = _bannerVideoView.get();
  if (auto* v = _bannerVideoView.get()) v->Show({network, videoPath});
}

void CrosspromoBannerGroupView::SetPause(bool status) {
  // Pausing reaches only the view of the latest Show, even if the other one is still up.
  if (_current.get() == _bannerImageView.get()) {
    if (auto* v = _bannerImageView.get()) v->SetPauseState(status);
  } else if (auto* v = _bannerVideoView.get()) {
    v->SetPauseState(status);
  }
}

}  // namespace plexa
