/*
 * Runs the shared part of showing and hiding a popup. Show stores the data, fits the popup camera
 * to the screen, points the anchors at it and starts the close button before handing over to the
 * subclass's OnShow. Hide leaves the animation to OnHide and acts only when that calls back.
 */
#include "ui/AbstractPopupScreen.h"

#include "core/DeviceAspectRatio.h"
#include "core/DeviceInfo.h"
#include "di/Container.h"
#include "kit/CameraAnchor.h"
#include "physics/Camera.h"
#include "tween/Shortcuts.h"
#include "ui/PopupCamera.h"
#include "ui/PopupManager.h"

namespace ui {

void AbstractPopupScreen::Inject(di::Container& c) { _popupManager = c.TryResolve<PopupManager>(); }

void AbstractPopupScreen::Show(const ui::PopupData& popupData, Action callback) {
  _popupData = popupData;
  _isShown = true;
  PopupCamera* popupCamera = _popupManager ? _popupManager->PopupCamera() : nullptr;
  if (popupCamera) {
    // Compares the enum values as numbers, so the order in which DeviceAspectRatio declares them
    // decides what counts as wide.
    const bool wide = static_cast<int>(core::DeviceInfo::DeviceAspectRatio()) >=
                      static_cast<int>(core::DeviceAspectRatio::ratio_2x1);
    popupCamera->currentResolutionFit = wide ? _settings.CameraFit2x1() : _settings.CameraFit();
  }
  engine::Camera* camera = popupCamera ? popupCamera->Camera() : nullptr;
  for (auto& anchor : _anchors)
    if (kit::CameraAnchor* a = anchor.get()) a->SetAnchorCamera(camera);
  CloseButtonShow();
  OnShow(std::move(callback));
}

void AbstractPopupScreen::Hide(Action callback) {
  // A subclass that drops this callback leaves IsShown true and the caller waiting.
  OnHide([this, callback = std::move(callback)] {
    _isShown = false;
    if (callback) callback();
  });
}

void AbstractPopupScreen::CloseButtonShow() {
  engine::GameObject* button = _closeButton.get();
  if (!button) return;
  if (_closeButtonTween.IsActive()) _closeButtonTween.Kill();
  engine::Transform& t = button->transform();
  if (_closeButtonShowTime == 0) {
    t.SetLocalScale({1, 1, 1});
    return;
  }
  // With the default delay of 3.5 s and 0.5 s of growth, the button settles at full size 4 s after
  // Show.
  t.SetLocalScale({0, 0, 0});
  _closeButtonTween =
      tween::Scale(t, 1.0f, CloseButtonGrowTime).SetDelay(_closeButtonShowTime).SetEase(tween::Ease::OutBack);
}

}  // namespace ui
