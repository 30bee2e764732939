#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "tween/Tween.h"

namespace ui {

/// An animated hand under the tutorial controller, driven by the settings record of one
/// kind of hint; its animation loops until hidden.
template <class T>
class AbstractTutor : public engine::Behaviour {
 public:
  bool _rotatable = true;
  /// The hand visual, rotated and scaled.
  engine::Ref<engine::GameObject> _visualRoot;
  /// The hand's sprites; the first one's alpha stands for the whole hand.
  std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;

  /// Turns the hand to the settings' rotation (when rotatable).
  virtual void Show(const T& settings) {
    engine::GameObject* root = _visualRoot.get();
    if (!_rotatable || !root) return;
    // Hints turn about z only, so the world angle is the sum of the angles up the chain.
    float parentZ = 0;
    for (engine::Transform* t = root->transform().parent(); t; t = t->parent()) parentZ += t->localEulerAngles().z;
    root->transform().SetLocalEulerAngles({0, 0, settings.VisualRotationZ - parentZ});
  }
  virtual void Hide() {}

  /// The hand's alpha from the first sprite's to `targetAlpha` over `time`, every sprite at each step.
  tween::Tween SetVisualAlpha(float targetAlpha, float time) {
    return tween::To([this] { return HandAlpha(); },
                     [this](float a) {
                       for (auto& sprite : _sprites)
                         if (auto* s = sprite.get()) s->SetAlpha(a);
                     },
                     targetAlpha, time)
        .SetTarget(gameObject());
  }

  /// The first sprite's alpha; 0 without sprites.
  float HandAlpha() const {
    engine::SpriteRenderer* first = _sprites.empty() ? nullptr : _sprites.front().get();
    return first ? first->alpha() : 0.0f;
  }

 protected:
  /// Ends the run with the rest of the settings' repeat delay and a new run with the same
  /// settings, and keeps it as the running animation.
  void Loop(tween::Sequence run, const T& settings) {
    run.AppendInterval(settings.RepeatDelayTime);
    run.SetTarget(gameObject());
    run.OnComplete([this, settings] { Show(settings); });
    _tween = run;
  }

  tween::Tween _tween;
};

}  // namespace ui
