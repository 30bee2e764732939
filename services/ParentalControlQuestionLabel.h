#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace kit {
class Label;
}

namespace services {

class IParentalControl;

/// Writes the gate's question at start and after each failed answer.
class ParentalControlQuestionLabel : public engine::Behaviour {
 public:
  /// Set on the template.
  engine::Ref<kit::Label> _label;

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Write();

  IParentalControl* _parentalControl = nullptr;
  engine::Connection _result;
};

}  // namespace services
