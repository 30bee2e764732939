#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/AbstractButton.h"
#include "ui/ScreenKeyboard.h"

namespace ui {

class ITextInput;

/// A tappable text field: a tap gives it the keyboard; what is typed is filtered, shown and
/// reported. Only one field owns the keyboard at a time.
class AbstactTextInputListener : public AbstractButton {
 public:
  /// The keyboard kind this field opens; set on the scene object.
  ScreenKeyboardType _touchScreenKeyboardType = ScreenKeyboardType::Default;
  /// Optional placeholder shown while the text is empty; set on the scene object.
  engine::Ref<engine::GameObject> _emptyDisplayText;

  void Inject(di::Container& c) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The new filtered text.
  engine::Sink<const std::string&> OnTextChanged() { return engine::Sink<const std::string&>(_onTextChanged); }
  engine::Sink<> OnFocusEnable() { return engine::Sink<>(_onFocusEnable); }
  engine::Sink<> OnFocusDisable() { return engine::Sink<>(_onFocusDisable); }

  const std::string& Text() const { return _text; }
  /// Filters the value, shows it on the keyboard and in the field; reports it when it changed.
  void Text(const std::string& value);

  void Activate();
  void Deactivate();
  bool Activated() const { return _activated; }

 protected:
  AbstactTextInputListener() = default;

  void ButtonAction() override { Activate(); }
  virtual std::string FilterText(const std::string& text) { return text; }
  /// Displays the text.
  virtual void SetText(const std::string& text) = 0;

 private:
  ITextInput* _textInput = nullptr;
  bool _activated = false;
  std::string _text;
  engine::Event<const std::string&> _onTextChanged;
  engine::Event<> _onFocusEnable;
  engine::Event<> _onFocusDisable;
  engine::Connection _inputConnection;
  engine::Connections _focusConnections;
};

}  // namespace ui
