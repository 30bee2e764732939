#pragma once
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/AbstractButton.h"

namespace engine {
class GameObject;
}
namespace ui {
class PopupManager;
}

namespace services {

class NumericParentalControl;

/// The gate popup's go-on button: locked until the digits were tapped right.
class ParentalControlTransitionButton : public ui::AbstractButton {
 public:
  /// Set on the template.
  std::vector<engine::Ref<engine::GameObject>> _unlockedObjects;
  std::vector<engine::Ref<engine::GameObject>> _lockedObjects;

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 protected:
  void ButtonAction() override;

 private:
  void SetState(bool unlocked);

  NumericParentalControl* _parentalControl = nullptr;  // absent with the pass-through control
  ui::PopupManager* _popupManager = nullptr;
  engine::Connection _result;
};

}  // namespace services
