#pragma once
#include "core/BaseSceneBehaviour.h"
#include "engine/Math.h"

namespace core {

/// Marks a point in the scene for the editor; nothing at run time.
class DrawGizmo : public BaseSceneBehaviour {
 public:
  engine::Color _gizmoColor{1, 0, 0, 1};
  float _gizmoSize = 0.3f;
};

}  // namespace core
