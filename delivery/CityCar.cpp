/*
 * Plays a drive as one routine: sound, wheels and body bounce start together, the car moves, and
 * all of them end on arrival. The caller can await it to know when the car is there.
 */
#include "delivery/CityCar.h"

#include <cmath>

#include "di/Container.h"
#include "tween/Shortcuts.h"
#include "ui/SoundManager.h"

namespace delivery {

void CityCar::Inject(di::Container& c) { _soundManager = c.TryResolve<ui::SoundManager>(); }

engine::Routine CityCar::Move(float posX, float speed, int direction) {
  if (_soundManager) _soundManager->PlaySfx(CarSound, "", {}, false, false);
  std::vector<tween::Tween> running;
  // One turn takes 3 s whatever the car's speed; a direction of -1 reverses it.
  for (auto& wheel : _wheels)
    if (wheel)
      running.push_back(tween::LocalRotate(wheel->transform(), {0, 0, -360.0f * static_cast<float>(direction)}, 3)
                            .SetRelative()
                            .SetEase(tween::Ease::Linear)
                            .SetLoops(-1, tween::LoopType::Incremental));
  if (_carCase) {
    running.push_back(tween::LocalMoveY(_carCase->transform(), 0.05f, 0.2f).SetLoops(-1, tween::LoopType::Yoyo));
  }
  const float startX = transform().localPosition().x;
  // The speed is a divisor below, so zero or a negative value is replaced by 1. From x 2 to 10 at
  // speed 4 the wait is 8 / 4 = 2 s.
  const float safeSpeed = speed > 0 ? speed : 1;
  tween::LocalMoveX(transform(), posX, safeSpeed).SetSpeedBased().SetEase(tween::Ease::Linear);
  // The absolute distance: a drive back keeps its sound and wheels to the end.
  co_await engine::WaitForSeconds(std::fabs(posX - startX) / safeSpeed);
  if (_soundManager) _soundManager->StopSound(ui::SoundKeyType::key, CarSound, 0.2f);
  for (auto& t : running) t.Kill();
}

}  // namespace delivery
