/*
 * Ties a component's Refresh to the localization controller between enable and disable; injection
 * has to come before the enable hook, since a controller resolved later is not subscribed to until
 * the next enable.
 */
#include "ui/AbstractLocalizedObjects.h"

#include "di/Container.h"
#include "ui/ILocalizationController.h"

namespace ui {

void AbstractLocalizedObjects::Inject(di::Container& c) {
  _localizationController = c.TryResolve<ILocalizationController>();
}

void AbstractLocalizedObjects::OnEnable() {
  if (!_localizationController) return;
  _change = _localizationController->OnLocalizationChange().Subscribe(
      [this](const std::string& languageCode) { Refresh(languageCode); });
  Refresh(_localizationController->CurrentLanguageCode());
}

void AbstractLocalizedObjects::OnDisable() { _change.Disconnect(); }

}  // namespace ui
