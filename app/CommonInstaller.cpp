/*
 * Binds a popup manager made from the popup camera template, or logs an error when there is none,
 * and installs the scene's popup factory either way.
 */
#include "app/CommonInstaller.h"

#include "di/Container.h"
#include "engine/Log.h"
#include "ui/CommonPopupInstaller.h"
#include "ui/PopupManager.h"

namespace app {

void CommonInstaller::InstallBindings(di::Container& c) const {
  if (!popupCameraPrefab || !*popupCameraPrefab) {
    engine::Log::Error("CommonInstaller: no popup camera template set; no popup manager for this scene");
  } else {
    c.Bind<ui::PopupManager>().FromComponentInNewPrefab(*popupCameraPrefab).AsSingle().NonLazy();
  }
  ui::CommonPopupInstaller::Install(c);
}

}  // namespace app
