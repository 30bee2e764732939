/*
 * Plays the opening of the gift as one coroutine of timed steps: gift, effect, icon, stars,
 * download button and, last, close button. Reset sets the objects back to scale zero and stops the
 * coroutine and the looping pulse, so a replay needs it first. A template reference may be empty;
 * its step is then skipped and the waits stay the same.
 */
#include "crosspromo/CrosspromoBigIconShowAnimation.h"

#include "engine/GameObject.h"
#include "media/Animator.h"
#include "media/ParticleSystem.h"
#include "tween/Shortcuts.h"

namespace plexa {

namespace {
void ScaleTo0(const engine::Ref<engine::GameObject>& go) {
  if (auto* g = go.get()) g->transform().SetLocalScale({0, 0, 0});
}
}  // namespace

void CrosspromoBigIconShowAnimation::Reset() {
  if (auto* a = _giftAnimator.get()) a->SetTrigger("reset");
  ScaleTo0(_buttonClose);
  ScaleTo0(_buttonDownload);
  for (auto& s : _stars) ScaleTo0(s);
  ScaleTo0(_iconParent);
  buttonSequence.Kill(false);
  // Ends an Open that is still waiting, which would otherwise go on to scale objects up, start the
  // pulse and run its callback after the reset.
  StopAllRoutines();
}

void CrosspromoBigIconShowAnimation::GiftReact() {
  if (auto* a = _giftAnimator.get()) a->SetTrigger("react");
}

void CrosspromoBigIconShowAnimation::GiftOpen(std::function<void()> callback) { StartRoutine(Open(std::move(callback))); }

// The callback is taken by value because the coroutine outlives the call that started it. The
// waits add up to 3.9 s before the callback runs.
engine::Routine CrosspromoBigIconShowAnimation::Open(std::function<void()> callback) {
  if (auto* a = _giftAnimator.get()) a->SetTrigger("open");
  co_await engine::WaitForSeconds(1.1);
  if (auto* fx = _openFx.get()) fx->Play();
  co_await engine::WaitForSeconds(0.2);
  if (auto* icon = _iconParent.get()) tween::Scale(icon->transform(), 1.0f, 0.7f).SetEase(tween::Ease::OutBack);
  co_await engine::WaitForSeconds(0.7);
  // Each star starts 0.1 s after the one before it. With three stars the last one begins at 0.2 s
  // and settles at 0.65 s, within the 0.9 s wait below.
  for (size_t i = 0; i < _stars.size(); ++i)
    if (auto* star = _stars[i].get())
      tween::Sequence::Create()
          .AppendInterval(static_cast<float>(i) * 0.1f)
          .Append(tween::Scale(star->transform(), 1.5f, 0.3f).SetEase(tween::Ease::OutBack))
          .Append(tween::Scale(star->transform(), 1.0f, 0.15f));
  co_await engine::WaitForSeconds(0.9);
  if (auto* b = _buttonDownload.get()) tween::Scale(b->transform(), 1.0f, 0.7f).SetEase(tween::Ease::OutBack);
  co_await engine::WaitForSeconds(1.0);
  // Tweens are started but not awaited, so the callback comes while this button is still growing.
  if (auto* b = _buttonClose.get()) tween::Scale(b->transform(), 1.0f, 0.5f);
  StartPulse();
  if (callback) callback();
}

void CrosspromoBigIconShowAnimation::StartPulse() {
  engine::GameObject* b = _buttonDownload.get();
  if (!b) return;
  // One round lasts 2.8 s: a 2 s rest, then 0.4 s up to 1.1 and 0.4 s back. The handle is kept
  // because the sequence repeats until Reset kills it.
  buttonSequence = tween::Sequence::Create()
                       .AppendInterval(2.0f)
                       .Append(tween::Scale(b->transform(), 1.1f, 0.4f).SetLoops(2, tween::LoopType::Yoyo))
                       .SetLoops(-1);
}

}  // namespace plexa
