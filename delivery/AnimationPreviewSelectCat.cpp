/*
 * Scrolls the content endlessly in two linear legs and fires one wave per pass, from the callback
 * between them. The wave therefore keeps its place in the scroll, 4 s into a pass of 4 + 7.5 =
 * 11.5 s, and needs no timer of its own.
 */
#include "delivery/AnimationPreviewSelectCat.h"

#include "core/TransformExtensions.h"
#include "delivery/PreviewMotions.h"
#include "engine/SpriteRenderer.h"
#include "tween/Ease.h"
#include "tween/Shortcuts.h"

namespace delivery {

void AnimationPreviewSelectCat::Start() { Invoke("MoveContent", 1.0f, [this] { MoveContent(); }); }

void AnimationPreviewSelectCat::MoveContent() {
  auto* content = _moveContent.get();
  if (!content) return;
  const float x0 = content->transform().position().x;
  // The callbacks hold copies of these references and check them when they fire, since the objects
  // may have gone by then.
  auto part = _part;
  auto moving = _moveContent;
  tween::Sequence::Create()
      .Append(tween::MoveX(content->transform(), x0 - 9, 4).SetEase(tween::Ease::Linear))
      .AppendCallback([this, part] {
        if (auto* p = part.get()) core::TransformExtensions::SetLocalX(p->transform(), 20.4f);
        PreviewMotions::WaveHands(*this, _hand, _mouth, 0.5f, true, _logged);
      })
      .Append(tween::MoveX(content->transform(), x0 - 26.5f, 7.5f).SetEase(tween::Ease::Linear))
      .AppendCallback([part, moving] {
        if (auto* p = part.get()) core::TransformExtensions::SetLocalX(p->transform(), 0);
        if (auto* m = moving.get()) core::TransformExtensions::SetLocalX(m->transform(), 0);
      })
      .SetLoops(-1)
      .SetTarget(content);
}

}  // namespace delivery
