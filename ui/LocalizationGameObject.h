#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/AbstractLocalizedObjects.h"

namespace ui {

/// The scene object shown for one language.
struct GameObjectLocalizationData {
  /// Set on the template.
  std::string _languageCode;
  engine::Ref<engine::GameObject> _gameObject;

  const std::string& languageCode() const { return _languageCode; }
  engine::GameObject* gameObject() const { return _gameObject.get(); }
};

/// Shows one scene object per language: the first entry of the current language, else the
/// default object, else nothing. Objects of other languages are left as they are, so the
/// template keeps them inactive.
class LocalizationGameObject : public AbstractLocalizedObjects {
 public:
  /// Set on the template.
  engine::Ref<engine::GameObject> _defaultObject;
  std::vector<GameObjectLocalizationData> _objectsData;

  /// The default object is the current one.
  void Awake() override;

 protected:
  void Refresh(const std::string& languageCode) override;

 private:
  engine::Ref<engine::GameObject> _currentGameObject;
};

}  // namespace ui
