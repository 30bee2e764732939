/*
 * Links a text field to the on-screen keyboard by polling: StartInput opens the keyboard, and Tick
 * passes on text that has changed and ends the input once the keyboard goes from active to
 * inactive.
 */
#include "ui/MobileTextInput.h"

#include "ui/AbstactTextInputListener.h"

namespace ui {

void MobileTextInput::StartInput(AbstactTextInputListener* textInputListener, const std::string& startText,
                                 ScreenKeyboardType touchScreenKeyboardType) {
  if (!ScreenKeyboard::isSupported() || ScreenKeyboard::visible()) return;
  AbstractTextInput::StartInput(textInputListener, startText, touchScreenKeyboardType);
  _keyboard = ScreenKeyboard::Open(startText, touchScreenKeyboardType, false, false, false);
}

void MobileTextInput::StopInput() {
  if (!KeyboardState()) return;
  _keyboard->SetActive(false);
  AbstractTextInput::StopInput();
}

void MobileTextInput::SetText(const std::string& text) {
  AbstractTextInput::SetText(text);
  if (KeyboardState()) _keyboard->SetText(text);
}

void MobileTextInput::Tick() {
  if (!_currentTextInputListener) return;
  if (KeyboardState() && _keyboard->text() != _text) {
    _text = _keyboard->text();
    InputEvent(_text);
  }
  // Only a change from open to closed ends the input; a keyboard that has not become active yet
  // matches the cached false and is left alone.
  bool state = KeyboardState();
  if (state == _cachedKeyboardState) return;
  _cachedKeyboardState = state;
  if (state) return;
  AbstractTextInput::StopInput();
}

}  // namespace ui
