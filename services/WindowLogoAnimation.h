#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"
#include "services/AbstractLogoWindow.h"

namespace engine {
class Animator;
}
namespace kit {
class SpriteAnimator;
}

namespace services {

/// The logo animation: always shown, ends by itself after the logo delay.
class WindowLogoAnimation : public AbstractLogoWindow {
 public:
  static constexpr const char* ShowLogoTrigger = "showLogo";
  static constexpr const char* CircleClip = "Circle";

  /// Set in the scene.
  engine::Ref<engine::Animator> _mainAnimation;
  engine::Ref<kit::SpriteAnimator> _spriteAnimation;
  float _logoDelay = 2.0f;

  bool NeedToShow() override { return true; }
  void Show() override;
  void Hide() override {}

 private:
  engine::Routine LogoRoutine();
};

}  // namespace services
