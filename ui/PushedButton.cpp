/*
 * Swaps two objects and plays a sound as the button goes down and comes up. Both handlers go
 * through SetLook and Play, which tolerate missing parts.
 */
#include "ui/PushedButton.h"

#include "di/Container.h"
#include "ui/SoundManager.h"

namespace ui {

void PushedButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _soundManager = c.TryResolve<SoundManager>();
}

void PushedButton::ButtonPressed() {
  SetLook(true);
  Play(PressedSound);
}

void PushedButton::Released() {
  SetLook(false);
  Play(ReleasedSound);
}

void PushedButton::SetLook(bool pressed) {
  // Each look is checked separately, so a button with just one of the two objects still works.
  if (engine::GameObject* off = _buttonOff.get()) off->SetActive(!pressed);
  if (engine::GameObject* on = _buttonOn.get()) on->SetActive(pressed);
}

void PushedButton::Play(const char* key) {
  if (SoundManager* sound = _soundManager.get()) sound->PlaySfx(key, "", {}, false, false);
}

}  // namespace ui
