/*
 * Gates Activation behind a debug build or a process-wide flag that a long press sets.
 */
#include "ui/AbstractDebugActivationButton.h"

#include "engine/Application.h"
#include "engine/Time.h"

namespace ui {

void AbstractDebugActivationButton::Presed() {
  if (!*_enabled) _pressedDateTime = engine::Time::realtimeSinceStartup();
}

void AbstractDebugActivationButton::Action() {
  if (engine::Application::isDebugBuild() || *_enabled) {
    Activation();
    return;
  }
  // The click that unlocks only sets the flag; Activation runs from the next click on.
  if (_pressedDateTime >= 0 && engine::Time::realtimeSinceStartup() - _pressedDateTime >= UnlockHoldSeconds)
    *_enabled = true;
  _pressedDateTime = -1;
}

}  // namespace ui
