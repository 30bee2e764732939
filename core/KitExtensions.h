#pragma once
#include <functional>

#include "engine/Math.h"
#include "tween/Tween.h"

namespace kit {
class Sprite;
class TextMesh;
}  // namespace kit

namespace core {

/// Colour and fade of toolkit sprites and text meshes. With `time` > 0 a linear tween is
/// returned and the callback runs when it completes; otherwise the value is set at once,
/// an empty handle is returned and the callback is not called.
class KitExtensions {
 public:
  static tween::Tween SetAlpha(kit::Sprite& sprite, float alpha, float time, std::function<void()> completeCallback = {});
  static tween::Tween SetAlpha(kit::TextMesh& mesh, float alpha, float time, std::function<void()> completeCallback = {});
  static tween::Tween SetColor(kit::Sprite& sprite, engine::Color color, float time,
                               std::function<void()> completeCallback = {});
  static tween::Tween SetColor(kit::TextMesh& mesh, engine::Color color, float time,
                               std::function<void()> completeCallback = {});
};

}  // namespace core
