#pragma once
#include <string>

#include "core/BaseSceneCamera.h"

namespace core {

/// A further camera of a scene for a special view, found by its text id.
struct AdditionalCamera : BaseSceneCamera {
  /// Set in the scene.
  std::string _id;

  const std::string& Id() const { return _id; }
};

}  // namespace core
