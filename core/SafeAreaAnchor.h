#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace kit {
class CameraAnchor;
}

namespace core {

class DeviceInfo;

/// Sits beside a camera anchor and adds the safe-area offset to the anchor's authored
/// offset, again whenever the safe area changes or the anchor gets a camera.
class SafeAreaAnchor : public engine::Behaviour {
 public:
  /// Whether the horizontal and the vertical safe-area offset apply.
  bool _offsetX = true;
  bool _offsetY = true;

  void Inject(di::Container& c) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  /// Authored offset plus the current safe-area offset; never accumulates.
  virtual void Refresh();
  void SetCameraHandler() { Refresh(); }
  /// The camera anchor's current offset.
  engine::Vector2 Offset() const;

 private:
  DeviceInfo* _deviceInfo = nullptr;
  engine::Ref<kit::CameraAnchor> _anchor;
  engine::Vector2 _startOffset{};
  bool _initialized = false;
  engine::Connection _safeAreaConnection;
  engine::Connection _cameraConnection;
};

}  // namespace core
