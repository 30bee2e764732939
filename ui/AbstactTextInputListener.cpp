/*
 * Links a text field to the shared keyboard service. Activation subscribes to typed input and
 * starts the keyboard; typed text passes through the filter, goes back to the keyboard, and
 * reaches the display and listeners only when it differs from the stored text. Another field's
 * activation, or disabling this one, ends the focus.
 */
#include "ui/AbstactTextInputListener.h"

#include "di/Container.h"
#include "ui/ITextInput.h"

namespace ui {

void AbstactTextInputListener::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  // Without a keyboard the field only shows its text.
  _textInput = c.TryResolve<ITextInput>();
}

void AbstactTextInputListener::OnEnable() {
  AbstractButton::OnEnable();
  if (!_textInput) return;
  _focusConnections += _textInput->OnActivate().Subscribe([this](AbstactTextInputListener* listener) {
    if (listener != this) Deactivate();
  });
  _focusConnections += _textInput->OnDeactivate().Subscribe([this](AbstactTextInputListener* listener) {
    if (listener == this) Deactivate();
  });
}

void AbstactTextInputListener::OnDisable() {
  AbstractButton::OnDisable();
  _focusConnections.Clear();
  Deactivate();
}

void AbstactTextInputListener::Activate() {
  if (_activated || !_textInput) return;
  _activated = true;
  _inputConnection = _textInput->OnInput().Subscribe([this](const std::string& typed) { Text(typed); });
  _onFocusEnable.Raise();
  _textInput->StartInput(this, _text, _touchScreenKeyboardType);
}

void AbstactTextInputListener::Deactivate() {
  if (!_activated) return;
  // Cleared before the event, so a handler that calls Deactivate again returns at once.
  _activated = false;
  _inputConnection.Disconnect();
  _onFocusDisable.Raise();
}

void AbstactTextInputListener::Text(const std::string& value) {
  std::string filtered = FilterText(value);
  // Sent back even when the stored text stays the same: if a filter cuts 12a to the stored 12, the
  // keyboard is still given 12.
  if (_textInput) _textInput->SetText(filtered);
  if (filtered == _text) return;
  _text = filtered;
  if (engine::GameObject* placeholder = _emptyDisplayText.get()) placeholder->SetActive(_text.empty());
  SetText(_text);
  _onTextChanged.Raise(_text);
}

}  // namespace ui
