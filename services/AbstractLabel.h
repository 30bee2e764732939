#pragma once
#include <string>

#include "canvas/Text.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace services {

/// A debug panel text line that writes its own string into a canvas label.
class AbstractLabel : public engine::Behaviour {
 public:
  /// Set on the template.
  engine::Ref<canvas::Text> _label;

  void RefreshLabel() {
    if (_label) _label->text = GetString();
  }
  virtual std::string GetString() const = 0;

 protected:
  AbstractLabel() = default;
};

}  // namespace services
