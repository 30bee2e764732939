#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/AbstractLocalizedObjects.h"

namespace ui {

/// Shows a copy of the current language's template for its key under its own object,
/// made through the container so the copy's components get their injections. No template
/// for the language: nothing is shown.
class LocalizationPrefab : public AbstractLocalizedObjects {
 public:
  /// Set on the template.
  std::string _key;

  void Inject(di::Container& c) override;

  /// The copy now shown, or null.
  engine::GameObject* CurrentGameObject() const { return _currentGameObject.get(); }

 protected:
  void Refresh(const std::string& languageCode) override;

 private:
  di::Container* _diContainer = nullptr;
  engine::Ref<engine::GameObject> _currentGameObject;
};

}  // namespace ui
