/*
 * Fades and scales a popup's parts in two equal phases. Awake stores each part's alpha and hides
 * it, and the show coroutine later restores those stored values, so Awake has to run first.
 * Showing brings in the backgrounds, then everything else; hiding reverses that order. The
 * callback runs after the second wait.
 */
#include "ui/PopupScreenFullscreen.h"

#include "kit/Label.h"
#include "kit/Sprite.h"
#include "kit/Tweens.h"
#include "tween/Shortcuts.h"
#include "ui/UniversalSprite.h"

namespace ui {

void PopupScreenFullscreen::Awake() {
  for (auto& bg : _mainBG)
    if (UniversalSprite* s = bg.get(); s && !_alphaValues.contains(s)) {
      // The `contains` check keeps the first reading. A sprite of alpha 0.8 listed twice would
      // otherwise be stored as 0 the second time and never fade in.
      _alphaValues[s] = s->Color().a;
      s->SetAlpha(0, 0);
    }
  for (auto& elem : _elems)
    if (engine::GameObject* e = elem.get()) e->transform().SetLocalScale({0, 0, 0});
  for (auto& sprite : _sprites)
    if (kit::Sprite* s = sprite.get(); s && !_alphaValues.contains(s)) {
      _alphaValues[s] = s->alpha();
      s->SetAlpha(0);
    }
  for (auto& label : _labels)
    if (kit::Label* l = label.get(); l && !_alphaValues.contains(l)) {
      _alphaValues[l] = l->alpha();
      l->SetAlpha(0);
    }
}

float PopupScreenFullscreen::AuthoredAlpha(const engine::Object* part) const {
  auto it = _alphaValues.find(part);
  return it == _alphaValues.end() ? 1.0f : it->second;
}

void PopupScreenFullscreen::OnShow(Action callback) { StartRoutine(OnShowCoroutine(std::move(callback))); }

void PopupScreenFullscreen::OnHide(Action callback) { StartRoutine(OnHideCoroutine(std::move(callback))); }

engine::Routine PopupScreenFullscreen::OnShowCoroutine(Action callback) {
  // With showTime 0.4 the backgrounds take the first 0.2 s and the other parts the next 0.2 s.
  const float half = showTime * 0.5f;
  for (auto& bg : _mainBG)
    if (UniversalSprite* s = bg.get()) s->SetAlpha(AuthoredAlpha(s), half);
  co_await engine::WaitForSeconds(half);
  // Elements grow to scale 1 whatever scale they had before Awake, as only alphas are recorded.
  for (auto& elem : _elems)
    if (engine::GameObject* e = elem.get()) tween::Scale(e->transform(), 1.0f, half);
  for (auto& sprite : _sprites)
    if (kit::Sprite* s = sprite.get()) kit::AlphaTo(*s, AuthoredAlpha(s), half).SetEase(tween::Ease::Linear);
  for (auto& label : _labels)
    if (kit::Label* l = label.get()) kit::AlphaTo(*l, AuthoredAlpha(l), half).SetEase(tween::Ease::Linear);
  // The tweens run on their own, so this wait is what holds the callback back until they have had
  // their time.
  co_await engine::WaitForSeconds(half);
  if (callback) callback();
}

engine::Routine PopupScreenFullscreen::OnHideCoroutine(Action callback) {
  const float half = hideTime * 0.5f;
  for (auto& elem : _elems)
    if (engine::GameObject* e = elem.get()) tween::Scale(e->transform(), 0.0f, half);
  for (auto& sprite : _sprites)
    if (kit::Sprite* s = sprite.get()) kit::AlphaTo(*s, 0, half).SetEase(tween::Ease::Linear);
  for (auto& label : _labels)
    if (kit::Label* l = label.get()) kit::AlphaTo(*l, 0, half).SetEase(tween::Ease::Linear);
  co_await engine::WaitForSeconds(half);
  for (auto& bg : _mainBG)
    if (UniversalSprite* s = bg.get()) s->SetAlpha(0, half);
  co_await engine::WaitForSeconds(half);
  if (callback) callback();
}

}  // namespace ui
