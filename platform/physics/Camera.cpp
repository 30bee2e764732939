/*
 * Converts points between screen, viewport and world space for an orthographic view, and keeps one
 * shared list of cameras from which those of the current world are picked. Conversions between
 * screen and world pass through viewport space, where 0 to 1 spans the camera's pixel rectangle.
 * Sizes are computed on each call, so a changed screen, zoom or rect takes effect at once.
 */
#include "physics/Camera.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

namespace {

std::vector<Camera*>& Registry() {
  static std::vector<Camera*> list;
  return list;
}

}  // namespace

Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

Camera::Camera() : world_(World::CurrentOrNull()) {
  auto& reg = Registry();
  index_ = reg.size();
  reg.push_back(this);
}

Camera::~Camera() {
  auto& reg = Registry();
  if (index_ < reg.size() && reg[index_] == this) {
    // The last camera fills the gap, so nothing is searched or shifted: dropping slot 1 of 4 moves
    // slot 3 there. Its index_ must follow, or its own destructor would miss its entry.
    reg[index_] = reg.back();
    reg[index_]->index_ = index_;
    reg.pop_back();
  }
}

Rect Camera::pixelRect() const {
  Vector2 s = ScreenSize();
  return {rect.x * s.x, rect.y * s.y, rect.width * s.x, rect.height * s.y};
}

float Camera::aspect() const {
  Rect p = pixelRect();
  return p.height > 0 ? p.width / p.height : 1.0f;
}

Rect Camera::visibleWorldRect() const {
  Vector3 c = transform().position();
  float hw = halfWidth(), hh = halfHeight();
  return {c.x - hw, c.y - hh, hw * 2, hh * 2};
}

// The range is checked first because shifting a 32-bit value by 32 or more is undefined.
bool Camera::Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1u << layer)) != 0; }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  // Maps 0..1 to -1..1, then scales by the half extents: x = 0.75 with a half width of 8 gives 4
  // units right of centre.
  Vector3 local{(v.x * 2 - 1) * halfWidth(), (v.y * 2 - 1) * halfHeight(), v.z};
  return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 local = transform().rotation().Inverse() * (world - transform().position());
  float hw = halfWidth(), hh = halfHeight();
  return {hw > 0 ? (local.x / hw + 1) * 0.5f : 0.5f, hh > 0 ? (local.y / hh + 1) * 0.5f : 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  Rect p = pixelRect();
  return {p.width > 0 ? (s.x - p.x) / p.width : 0, p.height > 0 ? (s.y - p.y) / p.height : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  Rect p = pixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  // The screen point shifts only the origin; the direction is the same for all points, as the view
  // is orthographic.
  return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), transform().rotation() * Vector3::forward()};
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  allCameras(out);
  return out;
}

void Camera::allCameras(std::vector<Camera*>& out) {
  out.clear();
  World* w = World::CurrentOrNull();
  if (!w) return;
  for (Camera* c : Registry())
    if (c->world_ == w && c->alive() && c->isActiveAndEnabled()) out.push_back(c);
  // Removal reorders the registry, so equal depths need the instance id for a repeatable order.
  std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->GetInstanceID() < b->GetInstanceID();
  });
}

Camera* Camera::main() {
  auto all = allCameras();
  // The list is sorted, so among several tagged cameras the lowest depth wins.
  for (Camera* c : all)
    if (c->gameObject().tag == "MainCamera") return c;
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
