/*
 * Loops a scroll, a hold and a second scroll, and sends Pompo walking when the hold begins. A pass
 * lasts 6 + 7 + 3.5 = 16.5 s. His walk takes 6.5 s, so it fits inside the 7 s hold and he is
 * hidden again before the picture moves on.
 */
#include "delivery/AnimationsPreviewSelectDepartment.h"

#include "core/TransformExtensions.h"
#include "delivery/AnimationsPreviewSelectDepartmentPompo.h"
#include "tween/Ease.h"
#include "tween/Shortcuts.h"

namespace delivery {

void AnimationsPreviewSelectDepartment::Start() {
  auto* content = _moveContent.get();
  if (!content) return;
  // The start is read as a world x and the moves are local, as the picture was authored.
  const float x0 = content->transform().position().x;
  auto part = _part;
  auto moving = _moveContent;
  tween::Sequence::Create()
      .Append(tween::LocalMoveX(content->transform(), x0 - 14, 6).SetEase(tween::Ease::Linear))
      .AppendCallback([this, part] {
        if (auto* p = part.get()) core::TransformExtensions::SetLocalX(p->transform(), 22);
        if (auto* pompo = _pompo.get()) {
          pompo->MovePompo();
          // The dance is built from endless loops, so starting it on each pass would pile new ones
          // on those still running.
          if (b) pompo->ShowPompo();
        }
        // Cleared even if Pompo is missing at this moment, so the dance can only start on the
        // first pass.
        b = false;
      })
      .AppendInterval(7)
      .Append(tween::LocalMoveX(content->transform(), x0 - 22, 3.5f).SetEase(tween::Ease::Linear))
      .AppendCallback([part, moving] {
        if (auto* p = part.get()) core::TransformExtensions::SetLocalX(p->transform(), 0);
        if (auto* m = moving.get()) core::TransformExtensions::SetLocalX(m->transform(), 0);
      })
      .SetLoops(-1)
      .SetTarget(content);
}

}  // namespace delivery
