/*
 * Moves the cat along waypoints and, separately, swings his legs and hand without end. MovePompo
 * can be called for each pass, as it hides the cat and puts him back at the start when done; Show
 * is meant to run once.
 */
#include "delivery/AnimationsPreviewSelectDepartmentPompo.h"

#include "delivery/PreviewMotions.h"
#include "tween/Ease.h"
#include "tween/Shortcuts.h"

namespace delivery {

void AnimationsPreviewSelectDepartmentPompo::MovePompo() {
  auto* cat = _pompo.get();
  if (!cat || !PreviewMotions::HasEnough(_wps.size(), 4, name(), "the walk", _logged)) return;
  // All four are checked before the cat is shown or a tween is built, because the code below
  // dereferences them unchecked.
  for (size_t i = 0; i < 4; ++i)
    if (!_wps[i]) return;
  cat->SetActive(true);
  auto pompo = _pompo;
  auto start = _wps[0];
  // The targets are read now, so a waypoint moved later doesn't bend the walk. It lasts 4 + 0.5 +
  // 2 = 6.5 s.
  tween::Sequence::Create()
      .Append(tween::Move(cat->transform(), _wps[1]->transform().position(), 4).SetEase(tween::Ease::Linear))
      .Append(tween::Move(cat->transform(), _wps[2]->transform().position(), 0.5f).SetEase(tween::Ease::Linear))
      .Append(tween::Move(cat->transform(), _wps[3]->transform().position(), 2).SetEase(tween::Ease::Linear))
      .AppendCallback([pompo, start] {
        auto* p = pompo.get();
        if (!p) return;
        p->SetActive(false);
        if (auto* s = start.get()) p->transform().SetPosition(s->transform().position());
      })
      .SetTarget(cat);
}

engine::Routine AnimationsPreviewSelectDepartmentPompo::Show() {
  if (auto* leg = _legL.get()) PreviewMotions::Turn(*leg, 60, 0.4f).SetLoops(-1, tween::LoopType::Yoyo);
  if (auto* leg = _legR.get()) PreviewMotions::Turn(*leg, -60, 0.4f).SetLoops(-1, tween::LoopType::Yoyo);
  if (auto* hand = _hand.get())
    tween::LocalMoveX(hand->transform(), 0.2f, 2).SetRelative(true).SetEase(tween::Ease::Linear).SetTarget(hand);
  auto first = engine::WaitForSeconds(0.2);
  co_await first;
  if (auto* hand = _hand.get()) PreviewMotions::Turn(*hand, 20, 0.3f);
  // Equal to the turn's 0.3 s, so the endless swing starts only after the hand has reached its
  // pose.
  auto second = engine::WaitForSeconds(0.3);
  co_await second;
  if (auto* hand = _hand.get()) PreviewMotions::Turn(*hand, 35, 0.3f).SetLoops(-1, tween::LoopType::Yoyo);
}

}  // namespace delivery
