#pragma once
#include <string>

#include "engine/Object.h"
#include "ui/ITextInput.h"

namespace ui {

/// What every text input shares: the events, the text and the owning field.
class AbstractTextInput : public ITextInput {
 public:
  engine::Sink<const std::string&> OnInput() override { return engine::Sink<const std::string&>(_onInput); }
  engine::Sink<AbstactTextInputListener*> OnActivate() override { return engine::Sink<AbstactTextInputListener*>(_onActivate); }
  engine::Sink<AbstactTextInputListener*> OnDeactivate() override {
    return engine::Sink<AbstactTextInputListener*>(_onDeactivate);
  }

  void StartInput(AbstactTextInputListener* textInputListener, const std::string& startText,
                  ScreenKeyboardType touchScreenKeyboardType) override;
  /// Tells the owner it lost the keyboard and forgets it.
  void StopInput() override;
  void SetText(const std::string& text) override { _text = text; }

  AbstactTextInputListener* CurrentTextInputListener() const { return _currentTextInputListener.get(); }
  const std::string& Text() const { return _text; }

 protected:
  void ActivateInputListener(AbstactTextInputListener* listener);
  void DeactivateInputListener();
  void InputEvent(const std::string& text) { _onInput.Raise(text); }

  std::string _text;
  // A handle, not a pointer: a field destroyed while it owns the keyboard reads as no owner.
  engine::Ref<AbstactTextInputListener> _currentTextInputListener;

 private:
  engine::Event<const std::string&> _onInput;
  engine::Event<AbstactTextInputListener*> _onActivate;
  engine::Event<AbstactTextInputListener*> _onDeactivate;
};

}  // namespace ui
