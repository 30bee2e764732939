#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "services/AbstractLogoWindow.h"

namespace core {
class COPPA;
}
namespace ui {
class ITextInput;
class RichTextAgeInput;
}  // namespace ui

namespace services {
class ButtonAcceptAge;
}

namespace services::Logo::DefaultScreens {

/// The age question answered in a text field with the on-screen keyboard. Shown until an
/// age is stored.
class WindowVerifyAge : public AbstractLogoWindow {
 public:
  /// Set in the scene.
  engine::Ref<engine::GameObject> _window;
  engine::Ref<ui::RichTextAgeInput> _ageInput;
  engine::Ref<ButtonAcceptAge> _buttonAcceptAge;

  void Inject(di::Container& c) override;
  void Awake() override;

  bool NeedToShow() override;
  void Show() override;
  void Hide() override;

  /// Stores the typed age and ends the window.
  void Complete();

  int AgeValue() const { return _ageValue; }
  /// The typed age.
  std::string TraceAnswer() const override { return std::to_string(_ageValue); }

 private:
  void SetAge(int age, const std::string& text);
  void OnTextChanged(const std::string& text);

  ui::ITextInput* _textInput = nullptr;
  core::COPPA* _coppa = nullptr;
  int _ageValue = 0;
  engine::Connection _textChanged;
};

}  // namespace services::Logo::DefaultScreens
