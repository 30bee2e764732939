/*
 * Runs one coroutine per star, each with its own random delay, and removes the whole object after
 * LifeTime seconds whether or not the flights have ended.
 */
#include "delivery/CurrencyReceiptAnimation.h"

#include <algorithm>

#include "core/TransformExtensions.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "tween/Shortcuts.h"

namespace delivery {

void CurrencyReceiptAnimation::ShowAnimation(int count, engine::Vector3 endPoint, float time) {
  // The count is raised to 0 before the cast, since -1 as size_t would be huge and every element
  // would fly.
  const size_t n = std::min(static_cast<size_t>(std::max(count, 0)), _curElements.size());
  for (size_t i = 0; i < n; ++i) StartRoutine(FlyStar(_curElements[i], endPoint, time));
  Invoke("Destroy", LifeTime, [this] { engine::Destroy(&gameObject()); });
}

engine::Routine CurrencyReceiptAnimation::FlyStar(engine::Ref<engine::GameObject> element, engine::Vector3 endPoint,
                                                  float time) {
  if (!element) co_return;
  element->SetActive(true);
  co_await engine::WaitForSeconds(engine::Random::Range(0.0f, 0.3f));
  if (!element) co_return;
  engine::Transform& star = element->transform();
  // With time 1 the star grows for 0.8 s and then shrinks for 0.2 s, vanishing just as the move
  // ends.
  tween::Scale(star, 1.0f, 0.8f * time);
  core::TransformExtensions::MoveBySpline(star, endPoint, time).SetEase(tween::Ease::Linear);
  co_await engine::WaitForSeconds(0.8f * time);
  if (element) tween::Scale(element->transform(), 0.0f, 0.2f);
}

}  // namespace delivery
