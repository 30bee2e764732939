/*
 * Shifts a camera anchor by the current safe-area inset, starting each time from the offset
 * captured in Awake. The two subscriptions made in OnEnable last until OnDisable and, like the
 * lifecycle hooks, lead to Refresh, which leaves the offset alone while the anchor has no camera.
 */
#include "core/SafeAreaAnchor.h"

#include "core/DeviceInfo.h"
#include "core/SafeAreaUtils.h"
#include "di/Container.h"
#include "engine/GameObject.h"
#include "kit/CameraAnchor.h"

namespace core {

void SafeAreaAnchor::Inject(di::Container& c) { _deviceInfo = c.TryResolve<DeviceInfo>(); }

void SafeAreaAnchor::Awake() {
  kit::CameraAnchor* anchor = gameObject().GetComponent<kit::CameraAnchor>();
  // The anchor is required on this object; one authored without it gets a fresh one.
  if (!anchor) anchor = gameObject().AddComponent<kit::CameraAnchor>();
  _anchor = anchor;
  // Must be read before the first Refresh, which overwrites this same field.
  _startOffset = anchor->offset;
  Refresh();
}

void SafeAreaAnchor::OnEnable() {
  if (_deviceInfo) _safeAreaConnection = _deviceInfo->OnSafeAreaChange().Subscribe([this] { Refresh(); });
  if (_anchor) _cameraConnection = _anchor->cameraSet.Subscribe([this](kit::CameraAnchor&) { SetCameraHandler(); });
  Refresh();
}

void SafeAreaAnchor::OnDisable() {
  _safeAreaConnection.Disconnect();
  _cameraConnection.Disconnect();
}

void SafeAreaAnchor::LateUpdate() {
  if (_initialized) return;
  Refresh();
  // Set even when Refresh found no camera; a camera that arrives later is handled by the cameraSet
  // subscription.
  _initialized = true;
}

void SafeAreaAnchor::Refresh() {
  kit::CameraAnchor* anchor = _anchor.get();
  if (!anchor || !anchor->AnchorCamera()) return;
  const engine::Vector2 offset = SafeAreaUtils::GetCurrentOffset(*anchor);
  anchor->offset = {_startOffset.x + (_offsetX ? offset.x : 0), _startOffset.y + (_offsetY ? offset.y : 0)};
}

engine::Vector2 SafeAreaAnchor::Offset() const {
  kit::CameraAnchor* anchor = _anchor.get();
  return anchor ? anchor->offset : engine::Vector2{};
}

}  // namespace core
