/*
 * Swaps the shown object on each refresh, remembering it so the next refresh can hide it.
 */
#include "ui/LocalizationGameObject.h"

namespace ui {

void LocalizationGameObject::Awake() { _currentGameObject = _defaultObject; }

void LocalizationGameObject::Refresh(const std::string& languageCode) {
  // Hiding comes first: when the old and new objects are the same, the last step leaves it active.
  if (engine::GameObject* current = _currentGameObject.get()) current->SetActive(false);
  engine::Ref<engine::GameObject> next = _defaultObject;
  for (const auto& data : _objectsData) {
    if (data.languageCode() == languageCode) {
      // A matching entry whose object is null shows nothing; it does not fall back to the default.
      next = data._gameObject;
      break;
    }
  }
  _currentGameObject = next;
  if (engine::GameObject* shown = next.get()) shown->SetActive(true);
}

}  // namespace ui
