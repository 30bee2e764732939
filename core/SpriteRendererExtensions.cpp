/*
 * Changes a sprite's alpha, colour or grayscale factor, either at once or with a tween. A time of
 * zero or less writes the value, returns an empty handle and does not call the callback. Otherwise
 * a getter and setter pair drives the tween, and Finish ties it to the renderer and hands it with
 * the callback to LinearFade.
 */
#include "core/SpriteRendererExtensions.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "core/LinearFade.h"
#include "engine/SpriteRenderer.h"

namespace core {

namespace {
// The renderer is the target, so killing its tweens or destroying it ends them.
tween::Tween Finish(tween::Tween t, engine::SpriteRenderer* target, std::function<void()> cb) {
  t.SetTarget(target);  // a destroyed renderer ends its fade silently
  return LinearFade(std::move(t), std::move(cb));
}
}  // namespace

tween::Tween SpriteRendererExtensions::SetAlpha(engine::SpriteRenderer& sprite, float alpha, float time,
                                                std::function<void()> cb) {
  if (time <= 0) {
    sprite.SetAlpha(alpha);
    return {};
  }
  // The lambdas outlive this call, so they capture a pointer; setting the renderer as the tween's
  // target is what keeps them from running on a destroyed one.
  engine::SpriteRenderer* p = &sprite;
  return Finish(tween::Alpha([p] { return p->color; }, [p](engine::Color v) { p->color = v; }, alpha, time), p,
                std::move(cb));
}

tween::Tween SpriteRendererExtensions::SetColor(engine::SpriteRenderer& sprite, engine::Color color, float time,
                                                std::function<void()> cb) {
  if (time <= 0) {
    sprite.color = color;
    return {};
  }
  engine::SpriteRenderer* p = &sprite;
  // Tweens the whole colour, alpha included, unlike SetAlpha, which aims at an alpha value alone.
  return Finish(tween::To([p] { return p->color; }, [p](engine::Color v) { p->color = v; }, color, time), p,
                std::move(cb));
}

tween::Tween SpriteRendererExtensions::SetGrayscale(engine::SpriteRenderer& sprite, float factor, float time,
                                                    std::function<void()> cb) {
  // Checked before the time, so both paths need the grayscale shader; without it the material
  // stays untouched and the callback is not called.
  if (sprite.material.shader != kGrayscaleShader) {
    engine::Log::Error("При попытке использования SetGrayscale на компоненте SpriteRenderer объекта \"" +
                       sprite.gameObject().name + "\" не найден материал Grayscale");
    return {};
  }
  if (time <= 0) {
    sprite.material.SetFloat(kGrayscaleFactor, factor);
    return {};
  }
  engine::SpriteRenderer* p = &sprite;
  return Finish(tween::To([p] { return p->material.GetFloat(kGrayscaleFactor); },
                          [p](float v) { p->material.SetFloat(kGrayscaleFactor, v); }, factor, time),
                p, std::move(cb));
}

}  // namespace core
