/*
 * Moves the flyer one fixed step at a time: Movement eases the velocity toward its targets,
 * applies it and keeps the height between the limits. Collide only raises the freeze flag;
 * Movement sees it on its next step and schedules the EnableMovement call that clears it.
 * MoveToWindow sets `win`, which makes Movement stand still while tweens carry the flyer.
 */
#include "delivery/RunnerPlayerController.h"

#include <algorithm>

#include "delivery/ParallaxController.h"
#include "delivery/RunnerObstacle.h"
#include "di/Container.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "physics/Input.h"
#include "tween/Shortcuts.h"
#include "ui/PopupManager.h"
#include "ui/SoundManager.h"

namespace delivery {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

void RunnerPlayerController::Inject(di::Container& c) {
  _soundManager = c.TryResolve<ui::SoundManager>();
  _popupManager = c.TryResolve<ui::PopupManager>();
}

void RunnerPlayerController::FixedUpdate() { Movement(); }

bool RunnerPlayerController::Holding() {
  return engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0 ||
         engine::Input::GetKey(engine::KeyCode::Space);
}

void RunnerPlayerController::Movement() {
  const bool popupOpen = _popupManager && _popupManager->IsAnyPopupsOpened();
  ParallaxController* parallax = parallaxController.get();
  if (movementDisabledByCollision || popupOpen || win) {
    // One call per frozen step; the first to run ends the freeze.
    if (!win) Invoke("EnableMovement", FreezeTime, [this] { EnableMovement(); });
    // Clearing the velocity means flight resumes from a standstill and speeds up again.
    currentVelocity = {};
    if (parallax) parallax->SetRealSpeed(0);
    return;
  }
  const float dt = engine::Time::fixedDeltaTime();
  // Closes a fraction `dt` of the remaining gap, so the speed builds up gradually: from 0 toward 5
  // with a step of 0.02 it becomes 0.1, then 0.198.
  currentVelocity.x = Lerp(currentVelocity.x, movementSpeed, dt);
  if (onlyForward) {
    currentVelocity.y = 0;
  } else if (Holding()) {
    currentVelocity.y = Lerp(currentVelocity.y, gravity, dt);
    if (engine::Animator* a = _animator.get()) a->SetBool("Up", true);
    CancelInvoke("PlayTutorVoice");
  } else {
    currentVelocity.y = Lerp(currentVelocity.y, -gravity, dt);
    if (engine::Animator* a = _animator.get()) a->SetBool("Up", false);
    // Sinking steps queue the hint 6 s ahead, and holding cancels it, so a player who holds in
    // time does not hear it.
    Invoke("PlayTutorVoice", TutorDelay, [this] { PlayTutorVoice(); });
  }
  currentVelocity.z = 0;
  if (parallax) parallax->SetRealSpeed(currentVelocity.x);
  engine::Vector3 p = transform().position() + currentVelocity * dt;
  const float top = topRestriction ? topRestriction->transform().position().y : p.y;
  const float bottom = bottomRestriction ? bottomRestriction->transform().position().y : p.y;
  p.y = std::clamp(p.y, bottom, top);
  transform().SetPosition(p);
  // Speed built up against a limit is dropped, so the flyer can leave it without first working
  // that speed off.
  if ((topRestriction && p.y == top) || (bottomRestriction && p.y == bottom)) currentVelocity.y = 0;
}

void RunnerPlayerController::Collide(RunnerObstacle& snake) {
  engine::Log::Trace("runner", "hit");
  if (ui::SoundManager* sounds = _soundManager.get()) {
    sounds->PlaySfx(CollisionSound);
    sounds->PlayVoice(CarefulVoice, "", {});
  }
  if (engine::Animator* a = _animator.get()) a->SetTrigger("Drop");
  movementDisabledByCollision = true;
  snake.Collide();
}

void RunnerPlayerController::PlayTutorVoice() {
  if (_popupManager && _popupManager->IsAnyPopupsOpened()) return;
  ui::SoundManager* sounds = _soundManager.get();
  if (sounds && !sounds->IsPlayed(TutorVoice)) sounds->PlayVoice(TutorVoice, "", {});
}

void RunnerPlayerController::MoveToWindow(engine::Transform& pivot, std::function<void()> callback) {
  CancelInvoke("PlayTutorVoice");
  const engine::Vector3 from = transform().position();
  const engine::Vector3 to = pivot.position();
  // The curve's top lies halfway along x and 2 above the higher end: from (100, 1) to (108, 3) it
  // is (104, 5).
  const engine::Vector3 middle{(from.x + to.x) * 0.5f, std::max(from.y, to.y) + 2, from.z};
  // Set before the path starts, so that the next FixedUpdate does not move the flyer against the
  // tween.
  win = true;
  tween::Path(transform(), {from, middle, to}, LandingSpeed)
      .SetSpeedBased()
      .SetEase(tween::Ease::OutCubic)
      .OnComplete([this, callback = std::move(callback)] {
        if (engine::Animator* a = _animator.get()) a->SetTrigger("Win");
        // After a 2 s pause it covers 10 units at 10 per second, so the callback comes about 3 s
        // after the landing.
        tween::MoveX(transform(), 10, 10).SetRelative().SetSpeedBased().SetDelay(2).OnComplete(callback);
      });
}

}  // namespace delivery
