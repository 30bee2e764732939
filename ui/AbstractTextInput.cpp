/*
 * Hands the keyboard from one listener to the next, telling the old owner before the new one.
 */
#include "ui/AbstractTextInput.h"

#include "ui/AbstactTextInputListener.h"

namespace ui {

void AbstractTextInput::StartInput(AbstactTextInputListener* textInputListener, const std::string& startText,
                                   ScreenKeyboardType /*touchScreenKeyboardType*/) {
  ActivateInputListener(textInputListener);
  // Set after the activation events, so their subscribers still read the previous text.
  _text = startText;
}

void AbstractTextInput::StopInput() { DeactivateInputListener(); }

void AbstractTextInput::ActivateInputListener(AbstactTextInputListener* listener) {
  // Restarting with the current owner raises both events for it, deactivation first.
  if (AbstactTextInputListener* owner = _currentTextInputListener.get()) _onDeactivate.Raise(owner);
  if (!listener) return;
  _currentTextInputListener = listener;
  _onActivate.Raise(listener);
}

void AbstractTextInput::DeactivateInputListener() {
  if (AbstactTextInputListener* owner = _currentTextInputListener.get()) _onDeactivate.Raise(owner);
  _currentTextInputListener = nullptr;
}

}  // namespace ui
