#pragma once
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/AbstractButton.h"

namespace ui {

class ILocalizationController;
class UniversalSprite;

/// Switches the app to its language when tapped, and shows whether that language is the
/// current one.
class LocalizationChangerButton : public AbstractButton {
 public:
  /// Set on the template.
  std::string _localizationCode;
  engine::Ref<UniversalSprite> _stateSprite;
  engine::Color32 _activeColor{143, 202, 0, 255};
  engine::Color32 _inactiveColor{195, 201, 188, 255};
  std::vector<engine::Ref<engine::GameObject>> _activeStateObjects;
  /// Spelled so.
  std::vector<engine::Ref<engine::GameObject>> _inativeStateObjects;

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Active when the code is this button's: the state sprite's colour and the two object lists follow.
  virtual void OnLocalizationChanged(const std::string& languageCode);

 protected:
  /// A change to this button's language, marked manual; nothing when it is already current.
  void ButtonAction() override;

 private:
  ILocalizationController* _localizationController = nullptr;
  engine::Connection _change;
};

}  // namespace ui
