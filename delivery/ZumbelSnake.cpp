/*
 * Plays a snake's answer to a hit. RunnerObstacle::Collide hands RetreatTime to Smash, which
 * starts a routine that steps through burst, shake, blinking, tongue and retreat, waiting between
 * them. The waits before the retreat add up to 1.8 s, so with 0.3 s for the retreat the whole
 * takes about 2.1 s.
 */
#include "delivery/ZumbelSnake.h"

#include "delivery/RunnerObstacle.h"
#include "di/Container.h"
#include "tween/Shortcuts.h"
#include "tween/Tween.h"
#include "ui/SoundManager.h"

namespace delivery {

void RunnerObstacle::Collide() {
  if (ZumbelSnake* snake = snakeAnim.get()) snake->Smash(RetreatTime);
}

void ZumbelSnake::Inject(di::Container& c) { _soundManager = c.TryResolve<ui::SoundManager>(); }

void ZumbelSnake::Smash(float time) { StartRoutine(SmashRoutine(time)); }

void ZumbelSnake::Eyes(bool open) {
  if (engine::GameObject* closed = _eyesClosed.get()) closed->SetActive(!open);
  if (engine::GameObject* opened = _eyesOpen.get()) opened->SetActive(open);
}

engine::Routine ZumbelSnake::SmashRoutine(float time) {
  if (ui::SoundManager* sounds = _soundManager.get()) sounds->PlaySfx(SnakeCollisionSound);
  if (engine::ParticleSystem* burst = _collisionEfect.get()) burst->Play();
  // Switched off before the first wait, so this collider causes no further hits while the routine
  // plays.
  if (engine::Collider* collider = _collider.get()) collider->SetEnabled(false);
  if (engine::GameObject* body = _body.get()) {
    // The starting x is remembered so the shake ends where it began; its two moves fill the 0.2 s
    // wait below.
    const float x = body->transform().position().x;
    tween::Sequence::Create()
        .Append(tween::MoveX(body->transform(), x + 0.2f, 0.1f))
        .Append(tween::MoveX(body->transform(), x, 0.1f));
  }
  co_await engine::WaitForSeconds(0.2);
  for (auto [open, seconds] : {std::pair{true, 0.5}, {false, 0.05}, {true, 0.2}, {false, 0.05}, {true, 0.5}}) {
    Eyes(open);
    co_await engine::WaitForSeconds(seconds);
  }
  engine::GameObject* tongue = _tongue.get();
  if (tongue) tween::LocalMove(tongue->transform(), _tongueEndPos, 0.2f);
  co_await engine::WaitForSeconds(0.2);
  // Fetched again after each wait, because the tongue may have gone in the meantime.
  if ((tongue = _tongue.get())) {
    engine::Vector3 e = tongue->transform().localEulerAngles();
    tween::LocalRotate(tongue->transform(), {e.x, e.y, -10}, 0.1f);
  }
  co_await engine::WaitForSeconds(0.1);
  // Declared outside the block because the wiggle loops without end and has to be stopped after
  // the retreat.
  tween::Tween wiggle;
  if ((tongue = _tongue.get())) {
    engine::Vector3 e = tongue->transform().localEulerAngles();
    wiggle = tween::LocalRotate(tongue->transform(), {e.x, e.y, 10}, 0.1f)
                 .SetLoops(-1, tween::LoopType::Yoyo)
                 .SetEase(tween::Ease::Linear);
  }
  const engine::Vector3 up = transform().rotation() * engine::Vector3{0, 1, 0};
  tween::LocalMove(transform(), up * -20.0f, time).SetRelative().SetEase(tween::Ease::InBack);
  // Waits as long as the retreat lasts, so the tongue is put back only after the move.
  co_await engine::WaitForSeconds(time);
  if ((tongue = _tongue.get())) {
    tween::Kill(tongue->transform());
    tongue->transform().SetLocalPosition(_tongueStartPos);
  }
  wiggle.Kill();
}

}  // namespace delivery
