#pragma once
#include <string>

#include "canvas/Text.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace services {

/// A debug panel button: a canvas button whose click the template binds to `Click`.
class AbstractDebugButton : public engine::Behaviour {
 public:
  /// Set on the template.
  engine::Ref<canvas::Text> _label;
  /// The template's bindings of canvas events to this component.
  engine::Connections _bindings;

  void SetLabel(const std::string& text) {
    if (_label) _label->text = text;
  }
  std::string Label() const { return _label ? _label->text : std::string(); }
  virtual void Click() = 0;

 protected:
  AbstractDebugButton() = default;
};

}  // namespace services
