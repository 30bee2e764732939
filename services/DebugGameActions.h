#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

namespace services {

/// The debug panel's strip of per-scene action buttons (such as "Win"), keyed by owner and name.
class DebugGameActions : public engine::Behaviour {
 public:
  /// Adds a button labelled `name`, owned by `owner`, that runs `action`.
  virtual void Register(const void* owner, const std::string& name, std::function<void()> action) = 0;
  /// Removes the button of that owner and name; nothing when there is none.
  virtual void Unregister(const void* owner, const std::string& name) = 0;

 protected:
  DebugGameActions() = default;
};

}  // namespace services
