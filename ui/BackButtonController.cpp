/*
 * Checks on each tick for the release of the Escape key and hands it to the first receiver that
 * can take it. Injection looks the receivers up, and a missing one is simply passed over.
 * Initialize ties the loading flag to the load screen's show and hide events, and Dispose cuts
 * those ties.
 */
#include "ui/BackButtonController.h"

#include "core/IBackButtonListiner.h"
#include "core/LevelChanger.h"
#include "di/Container.h"
#include "kit/UIItem.h"
#include "physics/Input.h"
#include "ui/PopupManager.h"

namespace ui {

void BackButtonController::Inject(di::Container& c) {
  _levelChanger = c.TryResolve<core::LevelChanger>();
  _popupManager = c.TryResolve<ui::PopupManager>();
  _backButton = c.TryResolve<kit::UIItem>(BackButtonId);
  _closeAppButton = c.TryResolve<kit::UIItem>(CloseAppButtonId);
  _crosspromoAdView = c.TryResolve<core::IBackButtonListiner>(CrosspromoAdViewId);
}

void BackButtonController::Initialize() {
  if (!_levelChanger) return;
  _loadScreenShow = _levelChanger->OnLoadScreenShow().Subscribe([this] { _isSceneLoading = true; });
  _loadScreenHide = _levelChanger->OnLoadScreenHide().Subscribe([this] { _isSceneLoading = false; });
}

void BackButtonController::Dispose() {
  // Both handlers capture this controller, so the subscriptions must not outlive it.
  _loadScreenShow.Disconnect();
  _loadScreenHide.Disconnect();
}

void BackButtonController::Tick() {
  if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnBackButtonPressed();
}

void BackButtonController::OnBackButtonPressed() {
  if (_crosspromoAdView && _crosspromoAdView->ActivateForBackButton()) {
    _crosspromoAdView->BackButtonClick();
    return;
  }
  // The ad view is asked before this check, so it can take a press even during loading, while
  // popups and buttons are left alone until the load screen hides.
  if (_isSceneLoading) return;
  if (ui::PopupManager* popups = _popupManager.get(); popups && popups->IsAnyPopupsOpened()) {
    popups->ClosePopup();
    return;
  }
  if (kit::UIItem* back = _backButton.get()) {
    back->SimulateClick();
    return;
  }
  if (kit::UIItem* closeApp = _closeAppButton.get()) closeApp->SimulateClick();
}

}  // namespace ui
