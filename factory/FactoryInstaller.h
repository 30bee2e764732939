#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace di {
class Container;
}

namespace factory {

/// The factory scene's installer: binds the object the phases load their tools under.
class FactoryInstaller : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> _toolsParent;

  /// Binds the tools parent's transform under "ToolsParent", as one instance.
  void InstallBindings(di::Container& container) const;
};

}  // namespace factory
