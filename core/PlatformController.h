#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "physics/Camera.h"

namespace core {

/// Enlarges the listed objects on wide screens, where the scene would otherwise look empty
/// at the sides. Acts once, when created.
class PlatformController : public engine::Behaviour {
 public:
  /// Set in the scene.
  engine::Ref<engine::Camera> _camera;
  float _scaleKoef = 1.15f;
  std::vector<engine::Ref<engine::GameObject>> _scaleObjects;

  /// Width over height above which a screen counts as wide.
  static constexpr float WideScreenRatio = 1.4f;

  void Awake() override;

 protected:
  void ScaleForWideScreen();
};

}  // namespace core
