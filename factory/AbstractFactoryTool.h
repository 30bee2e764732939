#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/GameObject.h"

namespace factory {

/// Base of the machines a phase loads from the app resources and drops when it is done.
class AbstractFactoryTool : public core::BaseSceneBehaviour {
 public:
  /// Destroys the tool's object with everything under it (at the end of the frame).
  void Destroy() { engine::Destroy(&gameObject()); }

 protected:
  AbstractFactoryTool() = default;
};

}  // namespace factory
