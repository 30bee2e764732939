#pragma once
#include <string>

#include "di/Lifecycle.h"
#include "engine/Event.h"
#include "ui/ScreenKeyboard.h"

namespace ui {

class AbstactTextInputListener;

/// The app's one text input: talks to the on-screen keyboard, keeps the text being typed and
/// knows which text field owns the keyboard.
class ITextInput : public di::ITickable {
 public:
  /// The whole current text.
  virtual engine::Sink<const std::string&> OnInput() = 0;
  /// The field that now owns the keyboard.
  virtual engine::Sink<AbstactTextInputListener*> OnActivate() = 0;
  /// The field that lost the keyboard.
  virtual engine::Sink<AbstactTextInputListener*> OnDeactivate() = 0;

  virtual void StartInput(AbstactTextInputListener* textInputListener, const std::string& startText,
                          ScreenKeyboardType touchScreenKeyboardType) = 0;
  virtual void StopInput() = 0;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace ui
