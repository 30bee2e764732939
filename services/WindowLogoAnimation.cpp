#include "services/WindowLogoAnimation.h"

#include "engine/GameObject.h"
#include "kit/SpriteAnimator.h"
#include "media/Animator.h"

namespace services {

void WindowLogoAnimation::Show() {
  if (engine::Animator* animator = _mainAnimation.get()) animator->gameObject().SetActive(true);
  StartRoutine(LogoRoutine());
}

engine::Routine WindowLogoAnimation::LogoRoutine() {
  co_await engine::WaitForSeconds(0.1);
  if (engine::Animator* animator = _mainAnimation.get()) animator->SetTrigger(ShowLogoTrigger);
  if (kit::SpriteAnimator* sprite = _spriteAnimation.get()) sprite->Play(CircleClip);
  co_await engine::WaitForSeconds(_logoDelay);
  End();
  // Only now, so the next window is already up when the logo goes.
  if (engine::Animator* animator = _mainAnimation.get()) animator->gameObject().SetActive(false);
}

}  // namespace services
