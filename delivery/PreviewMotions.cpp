/*
 * Supplies turns, fades and a hand-waving routine for preview pictures. WaveHands checks through
 * HasEnough that the mouth list covers the hands, then starts one HandWave per hand on the owner.
 * Each wave is built from relative turns that add up to zero, so the hand ends at the angle it
 * began with.
 */
#include "delivery/PreviewMotions.h"

#include "core/SpriteRendererExtensions.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "tween/Ease.h"
#include "tween/Shortcuts.h"

namespace delivery {

tween::Tween PreviewMotions::Turn(engine::GameObject& go, float degrees, float time) {
  return tween::LocalRotate(go.transform(), engine::Vector3{0, 0, degrees}, time, tween::RotateMode::FastBeyond360)
      .SetRelative(true)
      .SetEase(tween::Ease::Linear)
      .SetTarget(&go);
}

void PreviewMotions::Fade(engine::SpriteRenderer* sprite, float alpha, float time) {
  if (sprite) core::SpriteRendererExtensions::SetAlpha(*sprite, alpha, time);
}

// The references are taken by value so that the suspended routine holds its own copies. The hand
// is tested again after each wait, as it may be gone by then.
engine::Routine PreviewMotions::HandWave(engine::Ref<engine::GameObject> hand, engine::Ref<engine::SpriteRenderer> mouth,
                                         engine::Ref<engine::SpriteRenderer> happyMouth, float raiseTime, float delay) {
  if (delay > 0) {
    auto first = engine::WaitForSeconds(delay);
    co_await first;
  }
  if (hand) Turn(*hand, 30, raiseTime);
  auto raise = engine::WaitForSeconds(raiseTime);
  co_await raise;
  Fade(mouth.get(), 0, 0.05f);
  Fade(happyMouth.get(), 1, 0.05f);
  // Eight yoyo legs of 0.3 s take 2.4 s, just inside the 2.5 s wait below. The count must stay
  // even: the hand swings from 30 to 70 degrees and ends back at 30, from where the last turn of
  // -30 lowers it to 0.
  if (hand) Turn(*hand, 40, 0.3f).SetLoops(8, tween::LoopType::Yoyo);
  auto wave = engine::WaitForSeconds(2.5);
  co_await wave;
  if (hand) Turn(*hand, -30, raiseTime);
  auto lower = engine::WaitForSeconds(raiseTime);
  co_await lower;
  Fade(mouth.get(), 1, 0.05f);
  Fade(happyMouth.get(), 0, 0.05f);
}

void PreviewMotions::WaveHands(engine::Behaviour& owner, const std::vector<engine::Ref<engine::GameObject>>& hands,
                               const std::vector<engine::Ref<engine::SpriteRenderer>>& mouths, float raiseTime,
                               bool staggered, bool& logged) {
  // Each hand needs two mouths, so 3 hands need 6 entries; this check keeps the indexing below in
  // range.
  if (!HasEnough(mouths.size(), 2 * hands.size(), owner.name(), "the hand waves", logged)) return;
  // Hand 1, for example, takes mouths 2 and 3, and starts after 1.7 s when staggered.
  for (size_t j = 0; j < hands.size(); ++j)
    owner.StartRoutine(HandWave(hands[j], mouths[2 * j], mouths[2 * j + 1], raiseTime,
                                staggered ? static_cast<float>(j) + 0.7f : 0.0f));
}

bool PreviewMotions::HasEnough(size_t have, size_t need, const std::string& owner, const std::string& motion,
                               bool& logged) {
  if (have >= need) return true;
  if (!logged)
    engine::Log::Warning(owner + ": " + motion + " needs " + std::to_string(need) + " entries, has " +
                         std::to_string(have) + "; skipped");
  // The flag belongs to the caller, so the warning stays silent for as long as the caller keeps it
  // set.
  logged = true;
  return false;
}

}  // namespace delivery
