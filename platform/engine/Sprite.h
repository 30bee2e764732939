#pragma once
#include <memory>

#include "engine/Math.h"
#include "engine/Texture2D.h"

namespace engine {

/// A sprite over a texture made at run time: a pixel rectangle, a pivot and the pixels per
/// scene unit. Renderers and canvas images draw it in place of a named sprite.
class Sprite {
 public:
  static constexpr float DefaultPixelsPerUnit = 100;

  /// A sprite over the whole texture, pivot in the middle.
  static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture2D> texture, float pixelsPerUnit = DefaultPixelsPerUnit);

  const std::shared_ptr<const Texture2D>& texture() const { return texture_; }
  /// Size in pixels.
  Vector2 size() const { return {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())}; }
  Vector2 pivot() const { return {0.5f, 0.5f}; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  std::shared_ptr<const Texture2D> texture_;
  float pixelsPerUnit_ = DefaultPixelsPerUnit;
};

}  // namespace engine
