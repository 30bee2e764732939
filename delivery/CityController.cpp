#include "delivery/CityController.h"

#include "di/Container.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace delivery {

void CityController::Inject(di::Container& c) {
  _soundManager = c.TryResolve<ui::SoundManager>();
  _popupManager = c.TryResolve<ui::PopupManager>();
}

void CityController::OnEnable() {
  if (ui::PopupManager* popups = _popupManager.get())
    _popupClose = popups->OnPopupClose().Subscribe([this](ui::PopupId id) { ShowZindlesTablet(id); });
}

void CityController::OnDisable() { _popupClose.Disconnect(); }

void CityController::ShowZindlesTablet(ui::PopupId) {
  ui::PopupManager* popups = _popupManager.get();
  if (popups && !popups->IsAnyPopupsOpened()) popups->ShowPopup(ui::PopupId::ZindlesTablet);
}

}  // namespace delivery
