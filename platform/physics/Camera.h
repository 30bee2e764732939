#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "physics/Geometry.h"

namespace engine {

class World;

/// An orthographic camera looking along its transform's forward axis (+z unrotated).
/// Screen points are pixels with the origin at the bottom left; a screen or viewport
/// point's z is the distance in front of the camera.
class Camera : public Behaviour {
 public:
  Camera();
  ~Camera() override;

  float orthographicSize = 5;  ///< half the view height in world units at zoom 1
  /// The toolkit's zoom: the camera shows its size divided by this factor (2 shows half as much).
  float zoomFactor = 1;
  float depth = 0;             ///< cameras draw, and are hit-tested, from high depth down
  uint32_t cullingMask = 0xffffffffu;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  /// The part of the screen it draws to, in viewport units (0..1).
  Rect rect{0, 0, 1, 1};

  Rect pixelRect() const;
  /// Width over height of the pixel rect.
  float aspect() const;
  float halfHeight() const { return zoomFactor > 0 ? orthographicSize / zoomFactor : orthographicSize; }
  float halfWidth() const { return halfHeight() * aspect(); }
  /// The world rectangle it shows (for an unrotated camera), origin at its bottom left.
  Rect visibleWorldRect() const;
  bool Sees(int layer) const;

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  /// From the near plane at the screen point, along the view direction.
  Ray ScreenPointToRay(Vector2 screen) const;

  /// The first enabled camera tagged "MainCamera" on an active object, else the first camera; null when none.
  static Camera* main();
  /// Enabled cameras on active objects of the current world, by depth (ties in creation order).
  static std::vector<Camera*> allCameras();
  /// The same into a caller's buffer (cleared first).
  static void allCameras(std::vector<Camera*>& out);

 private:
  World* world_ = nullptr;
  size_t index_ = 0;
};

/// The screen size the cameras use: engine::Screen's.
Vector2 ScreenSize();

}  // namespace engine
