/*
 * Sprites and text meshes get the same two-way treatment: a direct write, or a toolkit tween
 * handed to LinearFade, which sets the easing and attaches the callback.
 */
#include "core/KitExtensions.h"

#include "kit/Sprite.h"
#include "kit/TextMesh.h"
#include "core/LinearFade.h"
#include "kit/Tweens.h"

namespace core {

tween::Tween KitExtensions::SetAlpha(kit::Sprite& sprite, float alpha, float time, std::function<void()> cb) {
  // Negative times count as zero. The callback is discarded here, unlike in RichTextExtensions, so
  // a caller that needs a follow-up step must run it itself when it passes no time.
  if (time <= 0) {
    sprite.SetAlpha(alpha);
    return {};
  }
  return LinearFade(kit::AlphaTo(sprite, alpha, time), std::move(cb));
}

tween::Tween KitExtensions::SetAlpha(kit::TextMesh& mesh, float alpha, float time, std::function<void()> cb) {
  if (time <= 0) {
    mesh.SetAlpha(alpha);
    return {};
  }
  return LinearFade(kit::AlphaTo(mesh, alpha, time), std::move(cb));
}

tween::Tween KitExtensions::SetColor(kit::Sprite& sprite, engine::Color color, float time, std::function<void()> cb) {
  if (time <= 0) {
    sprite.color = color;
    return {};
  }
  return LinearFade(kit::ColorTo(sprite, color, time), std::move(cb));
}

tween::Tween KitExtensions::SetColor(kit::TextMesh& mesh, engine::Color color, float time, std::function<void()> cb) {
  if (time <= 0) {
    mesh.color = color;
    return {};
  }
  return LinearFade(kit::ColorTo(mesh, color, time), std::move(cb));
}

}  // namespace core
