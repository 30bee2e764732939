#pragma once
#include <string>

#include "canvas/Text.h"
#include "engine/Object.h"
#include "services/AbstractDebugModule.h"

namespace services {

/// How to write a module: a counter with two buttons of the template.
class CustomExampleModule : public AbstractDebugModule {
 public:
  /// Set on the template.
  engine::Ref<canvas::Text> _label;

  std::string ModuleName() const override { return "Custome Module Example"; }
  float GetHeight() const override { return 100; }
  void IncValue() { Set(_value + 1); }
  void DecValue() { Set(_value - 1); }

 protected:
  void InitInner() override { Set(_value); }

 private:
  void Set(int value) {
    _value = value;
    if (_label) _label->text = std::to_string(_value);
  }
  int _value = 0;
};

}  // namespace services
