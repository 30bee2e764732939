/*
 * Keeps two star counts: the stored one, which changes at once, and the displayed one, which a
 * tween raises or lowers towards it, notifying listeners at each step. The longer AddStars
 * overloads end in the short one and add a flight of stars from start to end point.
 */
#include "delivery/CurrencyController.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "core/GameObjectExtensions.h"
#include "delivery/CurrencyReceiptAnimation.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "tween/Shortcuts.h"

namespace delivery {

core::SerializedPrefsInt& CurrencyController::StarsPrefs() {
  auto& prefs = _run->starsPrefs;
  if (!prefs) prefs = std::make_unique<core::SerializedPrefsInt>(StarsPrefsKey, 0);
  return *prefs;
}

// Loaded from the prefs once per run; afterwards only AddStars and its tween change it.
int CurrencyController::Stars() {
  RunData& run = *_run;
  if (!run.cachedLoaded) {
    run.cachedLoaded = true;
    run.cachedStarsValue = StarsPrefs().Value();
  }
  return run.cachedStarsValue;
}

const engine::Template* CurrencyController::StarReceiptPrefab() { return engine::Templates::Find(StarsReceiptPrefabPath); }

void CurrencyController::AddStars(int count, float delay) {
  // Marks the displayed count as loaded before the total is stored. Otherwise a later first read
  // would fetch the new total and skip the counting.
  Stars();
  const int stored = StarsPrefs().Value();
  RunData& run = *_run;
  // A count-up still running is cut short at its target: with 10 stored and 5 added, a further 3
  // starts from 15 and runs to 18, wherever the display was.
  run.cachedStarsValue = stored;
  // Summed wide: the count never passes the largest int nor goes below 0.
  const int64_t sum = static_cast<int64_t>(stored) + count;
  const int total = static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
  StarsPrefs().Value(total);
  // The old tween must go, or two would write the same count.
  run.countUp.Kill();
  run.countUp = tween::To([] { return _run->cachedStarsValue; },
                          [](int v) {
                            _run->cachedStarsValue = v;
                            _run->onStarsCountChange.Raise();
                          },
                          total, CountUpTime)
                    .SetDelay(delay);
}

void CurrencyController::AddStars(int count, engine::Vector3 startPoint, int layer) {
  engine::GameObject* end = engine::GameObject::FindWithTag(EndPointTag);
  if (!end) {
    AddStars(count, 0);
    return;
  }
  AddStars(count, startPoint, end->transform().position(), layer);
}

void CurrencyController::AddStars(int count, engine::Vector3 startPoint, engine::Vector3 endPoint, int layer) {
  // The stars are stored before the flight starts, so a missing flight template costs only the
  // show.
  AddStars(count, FlightCounterDelay);
  ReceiptCurrencyAnimation(StarReceiptPrefab(), count, startPoint, endPoint, layer, 1);
}

void CurrencyController::ReceiptCurrencyAnimation(const engine::Template* prefab, int count, engine::Vector3 startPoint,
                                                  engine::Vector3 endPoint, int layer, float time) {
  if (!prefab) return;
  engine::GameObject* flight = engine::Instantiate(*prefab);
  flight->transform().SetPosition(startPoint);
  core::GameObjectExtensions::SetLayerRecursively(*flight, layer);
  // Widened first, because the smallest int has no positive int counterpart. A count of 0 still
  // flies one star, and a negative count flies by its size.
  const int64_t size = std::llabs(static_cast<int64_t>(count));
  const int stars = static_cast<int>(std::clamp<int64_t>(size, 1, MaxFlyingStars));
  if (auto* animation = flight->GetComponent<CurrencyReceiptAnimation>()) animation->ShowAnimation(stars, endPoint, time);
}

}  // namespace delivery
