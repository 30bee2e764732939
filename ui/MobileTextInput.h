#pragma once
#include "ui/AbstractTextInput.h"

namespace ui {

/// Text input through the device's on-screen keyboard.
class MobileTextInput final : public AbstractTextInput {
 public:
  using Interfaces = di::Interfaces<ITextInput, di::ITickable>;

  /// Opens the keyboard for the field, unless there is none or one is already visible.
  void StartInput(AbstactTextInputListener* textInputListener, const std::string& startText,
                  ScreenKeyboardType touchScreenKeyboardType) override;
  void StopInput() override;
  void SetText(const std::string& text) override;
  /// Takes what was typed and notices the keyboard closing.
  void Tick() override;

  /// The keyboard exists and is open.
  bool KeyboardState() const { return _keyboard && _keyboard->active(); }

 private:
  ScreenKeyboard* _keyboard = nullptr;
  bool _cachedKeyboardState = false;
};

}  // namespace ui
