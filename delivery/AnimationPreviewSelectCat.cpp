#include "delivery/AnimationPreviewSelectCat.h"

#include "core/TransformExtensions.h"
#include "delivery/PreviewMotions.h"
#include "engine/SpriteRenderer.h"
#include "tween/Ease.h"
#include "tween/Shortcuts.h"

namespace delivery {

void AnimationPreviewSelectCat::Start() { Invoke("MoveContent", 1.0f, [this] { MoveContent(); }); }

void AnimationPreviewSelectCat::WaveHands(float raiseTime, bool staggered) {
  if (!PreviewMotions::HasEnough(_mouth.size(), 2 * _hand.size(), name(), "the hand waves", _logged)) return;
  for (size_t j = 0; j < _hand.size(); ++j)
    StartRoutine(PreviewMotions::HandWave(_hand[j], _mouth[2 * j], _mouth[2 * j + 1], raiseTime,
                                          staggered ? static_cast<float>(j) + 0.7f : 0.0f));
}

void AnimationPreviewSelectCat::MoveContent() {
  auto* content = _moveContent.get();
  if (!content) return;
  const float x0 = content->transform().position().x;
  auto part = _part;
  auto moving = _moveContent;
  tween::Sequence::Create()
      .Append(tween::MoveX(content->transform(), x0 - 9, 4).SetEase(tween::Ease::Linear))
      .AppendCallback([this, part] {
        if (auto* p = part.get()) core::TransformExtensions::SetLocalX(p->transform(), 20.4f);
        WaveHands(0.5f, true);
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
