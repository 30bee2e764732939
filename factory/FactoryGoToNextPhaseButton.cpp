/*
 * Slides the next-step button in and out and turns presses into a click event plus a spoken line.
 * Show and Hide each cancel the other's routine and the running tween before starting their own,
 * so the last call wins. The collider is enabled only once the button has arrived, and _isShowed
 * tells whether it is wanted, not whether it is there yet.
 */
#include "factory/FactoryGoToNextPhaseButton.h"

#include <string>

#include "di/Container.h"
#include "engine/Random.h"
#include "kit/Tweens.h"
#include "physics/Collider.h"
#include "tween/Tween.h"
#include "ui/SoundManager.h"

namespace factory {

namespace {
constexpr const char* kShowRoutine = "ShowRoutine";
constexpr const char* kHideRoutine = "HideRoutine";
}  // namespace

void FactoryGoToNextPhaseButton::Inject(di::Container& c) {
  PushedButton::Inject(c);
  _soundManager = c.TryResolve<ui::SoundManager>();
}

void FactoryGoToNextPhaseButton::Awake() {
  PushedButton::Awake();
  *_instance = this;
  SetColliderEnable(false);
}

void FactoryGoToNextPhaseButton::SetColliderEnable(bool state) { SetColliderState(state); }

bool FactoryGoToNextPhaseButton::IsReady() const {
  auto* self = const_cast<FactoryGoToNextPhaseButton*>(this);
  engine::Collider* collider = self->Collider();
  // During the half-second lock of a repeated Show both flags are true but the collider is off, so
  // the button counts as not ready.
  return _isShowed && _showFinished && collider && collider->enabled();
}

void FactoryGoToNextPhaseButton::Show(float delay) {
  if (_isShowed) {
    // A choice made while the button is up must not be followed by a press at once.
    SetColliderEnable(false);
    Invoke("FixInputTrouble", 0.5f, [this] { SetColliderEnable(true); });
    return;
  }
  _isShowed = true;
  _showFinished = false;
  StopRoutine(kHideRoutine);
  // The slide starts from wherever the hide left the button.
  tween::Kill(transform());
  StartRoutine(kShowRoutine, ShowRoutine(delay));
}

void FactoryGoToNextPhaseButton::Hide() {
  if (!_isShowed) return;
  _isShowed = false;
  _showFinished = false;
  // A show routine left running would enable the collider again after the hide.
  StopRoutine(kShowRoutine);
  tween::Kill(transform());
  StartRoutine(kHideRoutine, HideRoutine());
}

// The waits of 0.3 s and 0.2 s add up to the 0.5 s slide, so Show(1) makes the button pressable
// after about 1.5 s.
engine::Routine FactoryGoToNextPhaseButton::ShowRoutine(float delay) {
  co_await engine::WaitForSeconds(delay);
  tween::LocalMoveY(transform(), 0, 0.5f).SetEase(tween::Ease::Linear);
  co_await engine::WaitForSeconds(0.3);
  FadeShadow(1, 0.1f);
  co_await engine::WaitForSeconds(0.2);
  SetColliderEnable(true);
  _showFinished = true;
}

engine::Routine FactoryGoToNextPhaseButton::HideRoutine() {
  SetColliderEnable(false);
  tween::LocalMoveY(transform(), 10, 0.5f).SetEase(tween::Ease::Linear);
  co_await engine::WaitForSeconds(0.1);
  FadeShadow(0, 0.1f);
}

void FactoryGoToNextPhaseButton::FadeShadow(float alpha, float time) {
  if (kit::Sprite* shadow = _shadow.get()) kit::AlphaTo(*shadow, alpha, time);
}

void FactoryGoToNextPhaseButton::ButtonAction() {
  if (_onClick.empty()) return;
  _onClick.Raise();
  const std::string last = _lastVoice.Value();
  std::string key;
  // Draws again until the line differs from the last one, which needs at least two voices to be
  // sure of ending.
  do {
    key = VoicePrefix + std::to_string(engine::Random::Range(1, VoiceCount + 1));
  } while (key == last);
  if (auto* sounds = _soundManager.get()) sounds->PlayVoice(key, "", {});
  _lastVoice.Value(key);
}

}  // namespace factory
