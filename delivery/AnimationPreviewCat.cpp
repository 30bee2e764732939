/*
 * Keeps up to three endless routines running side by side, for the eyes, the tail and the hands.
 * Start draws a separate random first delay for each, so the parts don't move in step. The
 * references are looked up again after each wait, because a part may have gone in the meantime.
 */
#include "delivery/AnimationPreviewCat.h"

#include "delivery/PreviewMotions.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"

namespace delivery {

void AnimationPreviewCat::Start() {
  // The first blink comes within a second of the start; later ones follow at gaps of 2 to 4 s.
  if (_openEyes) StartRoutine(BlinkEyes(engine::Random::Range(0.0f, 1.0f)));
  StartRoutine(MoveTail(engine::Random::Range(1.0f, 3.0f)));
  if (_handR) StartRoutine(MoveHand(engine::Random::Range(1.0f, 5.0f)));
}

// Each routine waits, moves, then starts over with a new random wait.
engine::Routine AnimationPreviewCat::BlinkEyes(float time) {
  auto wait = engine::WaitForSeconds(time);
  auto blink = engine::WaitForSeconds(0.05);
  while (true) {
    co_await wait;
    PreviewMotions::Fade(_openEyes.get(), 0, 0.05f);
    // The two fades overlap, and the wait below is as long as they are, so the eyes are fully shut
    // before they reopen.
    PreviewMotions::Fade(_closedEyes.get(), 1, 0.05f);
    blink = engine::WaitForSeconds(0.05);
    co_await blink;
    PreviewMotions::Fade(_openEyes.get(), 1, 0.05f);
    PreviewMotions::Fade(_closedEyes.get(), 0, 0.05f);
    blink = engine::WaitForSeconds(0.05);
    co_await blink;
    wait = engine::WaitForSeconds(engine::Random::Range(2.0f, 4.0f));
  }
}

engine::Routine AnimationPreviewCat::MoveTail(float time) {
  auto wait = engine::WaitForSeconds(time);
  while (true) {
    co_await wait;
    // Two Yoyo loops are one swing out and one back, 2 × 0.5 = 1 s, so the tail ends where it
    // began. The next wait is at least 2 s, so swings never overlap.
    if (auto* tail = _tail.get()) PreviewMotions::Turn(*tail, -10, 0.5f).SetLoops(2, tween::LoopType::Yoyo);
    wait = engine::WaitForSeconds(engine::Random::Range(2.0f, 3.0f));
  }
}

engine::Routine AnimationPreviewCat::MoveHand(float time) {
  auto wait = engine::WaitForSeconds(time);
  auto between = engine::WaitForSeconds(1.0);
  while (true) {
    co_await wait;
    if (auto* hand = _handR.get()) PreviewMotions::Turn(*hand, -5, 0.5f).SetLoops(2, tween::LoopType::Yoyo);
    // As long as the right hand's swing out and back, so the left hand starts when the right one
    // is done.
    between = engine::WaitForSeconds(1.0);
    co_await between;
    if (auto* hand = _handL.get()) PreviewMotions::Turn(*hand, -5, 0.5f).SetLoops(2, tween::LoopType::Yoyo);
    wait = engine::WaitForSeconds(engine::Random::Range(2.0f, 5.0f));
  }
}

}  // namespace delivery
