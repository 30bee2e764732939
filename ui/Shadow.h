#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "tween/Tween.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace ui {

/// The dimming shadow over the scene while a hint shows; its collider catches touches meanwhile.
class Shadow : public engine::Behaviour {
 public:
  /// The sprite's alpha while shown.
  float _showAlpha = 0.6f;
  engine::Ref<engine::SpriteRenderer> _sprite;
  engine::Ref<engine::Collider> _collider;

  static constexpr float kFadeTime = 0.2f;

  /// Fades in; the collider is on at once.
  void Show();
  /// Fades out; the collider goes off when the fade ends.
  void Hide();

 private:
  void Fade(float alpha, std::function<void()> done);

  tween::Tween _tween;
};

}  // namespace ui
