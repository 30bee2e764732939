#pragma once
#include "core/PlatformController.h"

namespace core {

/// Places four markers a quarter of the view from the middle, so that scene pieces guided by
/// them spread with the screen's shape; then scales like its base.
class PlatformControllerGuess : public PlatformController {
 public:
  /// Set in the scene.
  engine::Ref<engine::GameObject> _leftWP;
  engine::Ref<engine::GameObject> _rightWP;
  engine::Ref<engine::GameObject> _lowerHeightWP;
  engine::Ref<engine::GameObject> _upperHeightWP;

  static constexpr float MarkerShare = 0.25f;

  void Awake() override;

 private:
  void PlaceMarkers();
};

}  // namespace core
