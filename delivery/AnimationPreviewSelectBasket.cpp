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

void AnimationPreviewSelectBasket::ShowCat() { WaveHands(0.3f, false); }

void AnimationPreviewSelectBasket::WaveHands(float raiseTime, bool staggered) {
  if (!PreviewMotions::HasEnough(_mouth.size(), 2 * _hand.size(), name(), "the hand waves", _logged)) return;
  for (size_t j = 0; j < _hand.size(); ++j)
    StartRoutine(PreviewMotions::HandWave(_hand[j], _mouth[2 * j], _mouth[2 * j + 1], raiseTime,
                                          staggered ? static_cast<float>(j) + 0.7f : 0.0f));
}

void AnimationPreviewSelectBasket::MoveContent() {
  auto* content = _moveContent.get();
  if (!content) return;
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
        if (auto* p = part.get()) core::TransformExtensions::SetLocalX(p->transform(), 0);
        if (auto* m = moving.get()) core::TransformExtensions::SetLocalX(m->transform(), 0);
      })
      .SetLoops(-1)
      .SetTarget(content);
}

}  // namespace delivery
