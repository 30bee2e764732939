/*
 * Replaces the previous copy with one made from the current language's template on each refresh.
 */
#include "ui/LocalizationPrefab.h"

#include "di/Container.h"
#include "engine/Template.h"
#include "ui/ILocalizationController.h"

namespace ui {

void LocalizationPrefab::Inject(di::Container& c) {
  AbstractLocalizedObjects::Inject(c);
  _diContainer = &c;
}

void LocalizationPrefab::Refresh(const std::string&) {
  if (engine::GameObject* shown = _currentGameObject.get()) engine::Destroy(shown);
  // Cleared before the early returns, so a language without a template leaves no reference to the
  // destroyed copy.
  _currentGameObject.reset();
  const engine::Template* localized = _localizationController->GetGameObject(_key);
  if (!localized || !_diContainer) return;
  engine::GameObject* copy = _diContainer->InstantiatePrefab(*localized, &transform());
  if (!copy) return;
  // Puts the copy at its parent's origin with unit scale, whatever the template had.
  copy->transform().SetLocalPosition({0, 0, 0});
  copy->transform().SetLocalScale({1, 1, 1});
  _currentGameObject = copy;
}

}  // namespace ui
