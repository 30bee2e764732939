#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace kit {
class CameraAnchor;
}

namespace core {

/// An older notch helper; it no longer moves anything.
class IphoneXAnchorOffset : public engine::Behaviour {
 public:
  static constexpr int AnchorOffset = 90;

  void Awake() override;

  static bool IsIphoneX() { return false; }
  /// 90 for a left point, -90 for a right point, 0 otherwise.
  int CalculateOffset() const;
  static bool IsLeftAnchor(int anchorPoint) { return anchorPoint == 0 || anchorPoint == 3 || anchorPoint == 6; }
  static bool IsRightAnchor(int anchorPoint) { return anchorPoint == 2 || anchorPoint == 5 || anchorPoint == 8; }

 private:
  engine::Ref<kit::CameraAnchor> _anchor;
};

}  // namespace core
