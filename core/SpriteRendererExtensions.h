#pragma once
#include <functional>

#include "engine/Math.h"
#include "tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace core {

/// Colour, fade and grey of engine sprite renderers. With `time` > 0 a linear tween is
/// returned and the callback runs when it completes; otherwise the value is set at once,
/// an empty handle is returned and the callback is not called.
class SpriteRendererExtensions {
 public:
  /// Shader whose "_GrayscaleFactor" SetGrayscale drives.
  static constexpr const char* kGrayscaleShader = "Custom/Sprite/Grayscale";
  static constexpr const char* kGrayscaleFactor = "_GrayscaleFactor";

  static tween::Tween SetAlpha(engine::SpriteRenderer& sprite, float alpha, float time,
                               std::function<void()> completeCallback = {});
  static tween::Tween SetColor(engine::SpriteRenderer& sprite, engine::Color color, float time,
                               std::function<void()> completeCallback = {});
  /// Only on a sprite drawn with the grayscale shader; any other logs an error and changes nothing.
  static tween::Tween SetGrayscale(engine::SpriteRenderer& sprite, float factor, float time,
                                   std::function<void()> completeCallback = {});
};

}  // namespace core
