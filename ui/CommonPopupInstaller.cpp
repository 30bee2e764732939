/*
 * Makes one popup factory available to the container that is passed in.
 */
#include "ui/CommonPopupInstaller.h"

#include "di/Container.h"
#include "ui/PopupFactory.h"

namespace ui {

void CommonPopupInstaller::Install(di::Container& container) {
  container.BindInterfacesAndSelfTo<PopupFactory>().AsSingle();
}

}  // namespace ui
