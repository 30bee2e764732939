/*
 * Animates a rating page in and out by fading its sprites and labels and scaling its objects. Show
 * and Hide are routines that end when their timed waits are over.
 */
#include "services/AbstractRatePopupPage.h"

#include "core/RichTextExtensions.h"
#include "core/SpriteRendererExtensions.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "kit/Label.h"
#include "tween/Shortcuts.h"

namespace services {

void AbstractRatePopupPage::Fade(float alpha, float time) {
  for (auto& s : _sprites)
    if (auto* sprite = s.get()) core::SpriteRendererExtensions::SetAlpha(*sprite, alpha, time);
  for (auto& l : _labels)
    if (auto* label = l.get()) core::RichTextExtensions::SetAlpha(*label, alpha, time);
}

void AbstractRatePopupPage::ScaleAll(float scale, float time, float delay) {
  for (auto& t : _scaledObjects) {
    auto* go = t.get();
    if (!go) continue;
    // Without a duration the scale is set at once and the delay is ignored.
    if (time <= 0)
      go->transform().SetLocalScale(engine::Vector3{scale, scale, scale});
    else
      tween::Scale(go->transform(), scale, time).SetDelay(delay).SetTarget(go);
  }
}

engine::Routine AbstractRatePopupPage::Show() {
  // Made transparent and scaled to zero before activation, so the page never flashes at full size.
  Fade(0, 0);
  ScaleAll(0, 0, 0);
  gameObject().SetActive(true);
  Fade(1, ShowHideTime);
  ScaleAll(1, 0.2f, 0.2f);
  // Covers the 0.2 delay plus the 0.2 scaling.
  auto wait = engine::WaitForSeconds(0.4);
  co_await wait;
}

engine::Routine AbstractRatePopupPage::Hide() {
  ScaleAll(0, 0.2f, 0);
  auto first = engine::WaitForSeconds(0.2);
  co_await first;
  // Fading starts once the 0.2 shrink is over, and deactivation waits another 0.2 for the fade.
  Fade(0, 0.2f);
  auto second = engine::WaitForSeconds(0.2);
  co_await second;
  gameObject().SetActive(false);
}

}  // namespace services
