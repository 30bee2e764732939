#pragma once
#include "engine/Math.h"

namespace kit {

/// An axis-aligned box by centre and size (world units).
struct Bounds {
  engine::Vector3 center{};
  engine::Vector3 size{};
  engine::Vector3 extents() const { return size * 0.5f; }
  engine::Vector3 min() const { return center - extents(); }
  engine::Vector3 max() const { return center + extents(); }
  bool operator==(const Bounds&) const = default;
};

/// Sprite sizes in pixels are world units times this (the toolkit's pixels per unit).
inline constexpr float kPixelsPerUnit = 100.0f;

}  // namespace kit
