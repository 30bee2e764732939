#pragma once
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/AbstractButton.h"

namespace engine {
class GameObject;
}

namespace services {

class NumericParentalControl;

/// One digit button of the gate popup.
class NumericParentalControlButton : public ui::AbstractButton {
 public:
  /// Set on the template.
  std::vector<engine::Ref<engine::GameObject>> _unpickedObjects;
  std::vector<engine::Ref<engine::GameObject>> _pickedObjects;
  int _number = 0;

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void ButtonAction() override;

 private:
  void SetPicked(bool picked);
  void ResultHandler(bool result);

  // Absent while the pass-through control is bound: the button then does nothing.
  NumericParentalControl* _parentalControl = nullptr;
  engine::Connection _result;
};

}  // namespace services
