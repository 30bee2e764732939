/*
 * Resolves the sound manager at injection and routes touch callbacks: a press goes to
 * ButtonPressed, an action to the optional sound and ButtonAction.
 */
#include "ui/AbstractButton.h"

#include "di/Container.h"
#include "ui/SoundManager.h"

namespace ui {

void AbstractButton::Inject(di::Container& c) { _soundManager = c.TryResolve<SoundManager>(); }

void AbstractButton::Presed() { ButtonPressed(); }

void AbstractButton::Action() {
  if (_touchSound)
    if (SoundManager* sound = _soundManager.get()) sound->PlaySfx(ClickSound, "", {}, false, false);
  ButtonAction();
}

}  // namespace ui
