/*
 * Animates a basket preview with turning wheels and one of two sprite effects, both endless.
 * `selectViewAlpha` picks either a flip between the first two sprites, run as a routine, or a fade
 * back and forth on every sprite set.
 */
#include "delivery/AnimationPreviewBasket.h"

#include "delivery/PreviewMotions.h"
#include "engine/SpriteRenderer.h"
#include "tween/Ease.h"
#include "tween/Shortcuts.h"

namespace delivery {

void AnimationPreviewBasket::Start() {
  if (selectViewAlpha) {
    // The flip indexes sprites 0 and 1 directly, so it starts only once two are known to exist.
    if (PreviewMotions::HasEnough(_sprites.size(), 2, name(), "the flip", _logged)) StartRoutine(Show());
  } else {
    for (auto& s : _sprites)
      if (auto* sprite = s.get())
        tween::Alpha([sprite] { return sprite->color; }, [sprite](engine::Color c) { sprite->color = c; }, 0,
                     timeAlphaSprites)
            .SetEase(tween::Ease::Linear)
            .SetLoops(-1, tween::LoopType::Yoyo)
            .SetTarget(sprite);
  }
  // From a local z of 0, -360 degrees is the same pose as the start, so the restart shows no jump.
  for (auto& w : _transforms)
    if (auto* wheel = w.get())
      tween::LocalRotate(wheel->transform(), engine::Vector3{0, 0, -360}, timeRotateWheel, tween::RotateMode::FastBeyond360)
          .SetEase(tween::Ease::Linear)
          .SetLoops(-1, tween::LoopType::Restart)
          .SetTarget(wheel);
}

// Swaps the two sprites every `timeAlphaSprites` seconds: at 0.5, a full cycle takes 1 s.
engine::Routine AnimationPreviewBasket::Show() {
  const double wait = timeAlphaSprites;
  // Awaiters live outside the loop: the compiler mishandles loop-scoped coroutine locals.
  auto first = engine::WaitForSeconds(wait);
  auto second = engine::WaitForSeconds(wait);
  while (true) {
    PreviewMotions::Fade(_sprites[0].get(), 0, 0.05f);
    PreviewMotions::Fade(_sprites[1].get(), 1, 0.05f);
    first = engine::WaitForSeconds(wait);
    co_await first;
    PreviewMotions::Fade(_sprites[1].get(), 0, 0.05f);
    PreviewMotions::Fade(_sprites[0].get(), 1, 0.05f);
    second = engine::WaitForSeconds(wait);
    co_await second;
  }
}

}  // namespace delivery
