#pragma once
#include "engine/Component.h"

namespace services {

class MathParentalControl;

/// One answer button of the math gate view; its canvas button calls Click.
class MathParentalControlCanvasButton : public engine::Behaviour {
 public:
  /// Set on the template.
  int _answer = 0;

  void Inject(di::Container& c) override;
  void Click();

 private:
  MathParentalControl* _parentalControl = nullptr;  // bound only with the math gate
};

}  // namespace services
