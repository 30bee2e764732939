/*
 * Scrolls the content in an endless two-leg loop while a separate repeating timer triggers the
 * waving. One pass takes 2.5 + 11.5 = 14 s, which is four periods of the 3.5 s timer. Both start
 * one second in.
 */
#include "delivery/AnimationPreviewSelectBasket.h"

#include "core/TransformExtensions.h"
#include "delivery/PreviewMotions.h"
#include "engine/SpriteRenderer.h"
#include "tween/Ease.h"
#include "tween/Shortcuts.h"

namespace delivery {

void AnimationPreviewSelectBasket::Start() {
  InvokeRepeating("ShowCat", 1.0f, 3.5f, [this] { ShowCat(); });
  Invoke("MoveContent", 1.0f, [this] { MoveContent(); });
}

void AnimationPreviewSelectBasket::ShowCat() { PreviewMotions::WaveHands(*this, _hand, _mouth, 0.3f, false, _logged); }

void AnimationPreviewSelectBasket::MoveContent() {
  auto* content = _moveContent.get();
  if (!content) return;
  // Read once, before anything moves: both legs aim at absolute positions counted from here, so
  // the second covers 35 - 6.5 = 28.5 units.
  const float x0 = content->transform().position().x;
  auto part = _part;
  auto moving = _moveContent;
  tween::Sequence::Create()
      .Append(tween::MoveX(content->transform(), x0 - 6.5f, 2.5f).SetEase(tween::Ease::Linear))
      .AppendCallback([part] {
        if (auto* p = part.get()) core::TransformExtensions::SetLocalX(p->transform(), 27);
      })
      .Append(tween::MoveX(content->transform(), x0 - 35, 11.5f).SetEase(tween::Ease::Linear))
      .AppendCallback([part, moving] {
        // Undoes the shift to 27 and the scroll together, so the next pass begins from the first
        // layout.
        if (auto* p = part.get()) core::TransformExtensions::SetLocalX(p->transform(), 0);
        if (auto* m = moving.get()) core::TransformExtensions::SetLocalX(m->transform(), 0);
      })
      .SetLoops(-1)
      .SetTarget(content);
}

}  // namespace delivery
