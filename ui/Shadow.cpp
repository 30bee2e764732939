/*
 * Fades the sprite's alpha and switches the collider around the fade, keeping one tween at a time.
 */
#include "ui/Shadow.h"

#include <utility>

#include "engine/SpriteRenderer.h"
#include "physics/Collider.h"

namespace ui {

void Shadow::Show() {
  Fade(_showAlpha, {});
  if (engine::Collider* collider = _collider.get()) collider->SetEnabled(true);
}

void Shadow::Hide() {
  // The switch-off waits in the completion action, so a Show during the fade kills it and the
  // collider stays on.
  Fade(0, [collider = _collider] {
    if (engine::Collider* c = collider.get()) c->SetEnabled(false);
  });
}

void Shadow::Fade(float alpha, std::function<void()> done) {
  _tween.Kill();
  engine::SpriteRenderer* sprite = _sprite.get();
  if (!sprite) {
    // With no sprite there is nothing to wait for, so Hide turns the collider off at once.
    if (done) done();
    return;
  }
  engine::Ref<engine::SpriteRenderer> ref = sprite;
  _tween = tween::To([ref] { return ref ? ref->alpha() : 0.0f; },
                     [ref](float a) {
                       if (ref) ref->SetAlpha(a);
                     },
                     alpha, kFadeTime)
               .SetEase(tween::Ease::Linear)
               .SetTarget(gameObject())
               .OnComplete([this, done = std::move(done)] {
                 _tween = {};
                 if (done) done();
               });
}

}  // namespace ui
