/*
 * Keeps a language button's look in step with the controller. `OnEnable` subscribes and paints
 * once, later changes arrive through the event, and a tap only requests a change, leaving the
 * repaint to that event.
 */
#include "ui/LocalizationChangerButton.h"

#include "di/Container.h"
#include "ui/ILocalizationController.h"
#include "ui/UniversalSprite.h"

namespace ui {

void LocalizationChangerButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _localizationController = c.TryResolve<ILocalizationController>();
}

void LocalizationChangerButton::OnEnable() {
  AbstractButton::OnEnable();
  if (!_localizationController) return;
  _change = _localizationController->OnLocalizationChange().Subscribe(
      [this](const std::string& languageCode) { OnLocalizationChanged(languageCode); });
  // Painted at once, so a change made while the button was disabled shows too.
  OnLocalizationChanged(_localizationController->CurrentLanguageCode());
}

void LocalizationChangerButton::OnDisable() {
  AbstractButton::OnDisable();
  _change.Disconnect();
}

void LocalizationChangerButton::OnLocalizationChanged(const std::string& languageCode) {
  // The comparison is exact: "en" does not match "EN".
  const bool active = languageCode == _localizationCode;
  if (UniversalSprite* sprite = _stateSprite.get()) sprite->Color(active ? _activeColor : _inactiveColor);
  for (auto& ref : _activeStateObjects)
    if (engine::GameObject* go = ref.get()) go->SetActive(active);
  // This list gets the opposite state and runs second, so an object in both lists ends up
  // following this one.
  for (auto& ref : _inativeStateObjects)
    if (engine::GameObject* go = ref.get()) go->SetActive(!active);
}

void LocalizationChangerButton::ButtonAction() {
  if (!_localizationController || _localizationController->CurrentLanguageCode() == _localizationCode) return;
  _localizationController->LocalizationChange(_localizationCode, true);
}

}  // namespace ui
