/*
 * Turns what the player types into an age and stores it when the window completes. Show()
 * subscribes to the text field, each change runs through OnTextChanged() into SetAge(), and
 * SetAge() keeps the number, the accept button, the field and the keyboard text in step.
 * Complete() drops the subscription before it stops the input and stores the age.
 */
#include "services/WindowVerifyAge.h"

#include <charconv>

#include "core/COPPA.h"
#include "di/Container.h"
#include "services/ButtonAcceptAge.h"
#include "ui/ITextInput.h"
#include "ui/RichTextAgeInput.h"

namespace services::Logo::DefaultScreens {

void WindowVerifyAge::Inject(di::Container& c) {
  AbstractLogoWindow::Inject(c);
  _textInput = c.TryResolve<ui::ITextInput>();
  _coppa = c.TryResolve<core::COPPA>();
}

void WindowVerifyAge::Awake() {
  if (engine::GameObject* window = _window.get()) window->SetActive(false);
  if (ButtonAcceptAge* accept = _buttonAcceptAge.get()) accept->SetState(false);
  SetAge(0, "");
}

bool WindowVerifyAge::NeedToShow() { return !IsPremium() && _coppa && !_coppa->AgeExists(); }

void WindowVerifyAge::Show() {
  if (engine::GameObject* window = _window.get()) window->SetActive(true);
  if (ui::RichTextAgeInput* field = _ageInput.get()) {
    _textChanged = field->OnTextChanged().Subscribe([this](const std::string& text) { OnTextChanged(text); });
    field->Activate();
  }
}

void WindowVerifyAge::Hide() {
  if (engine::GameObject* window = _window.get()) window->SetActive(false);
}

void WindowVerifyAge::Complete() {
  _textChanged.Disconnect();
  if (_textInput) _textInput->StopInput();
  if (_coppa) _coppa->SetAge(_ageValue);
  End();
}

void WindowVerifyAge::SetAge(int age, const std::string& text) {
  _ageValue = age;
  // The button follows the text and not the number, so a typed "0" enables it while the cleared
  // state, also age 0, does not.
  if (ButtonAcceptAge* accept = _buttonAcceptAge.get()) accept->SetState(!text.empty());
  if (ui::RichTextAgeInput* field = _ageInput.get()) field->Text(text);
  if (_textInput) _textInput->SetText(text);
}

void WindowVerifyAge::OnTextChanged(const std::string& text) {
  int age = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, age);
  // The whole text must be one int: "12a" stops before the end and a number too large for int sets
  // ec, and both clear the field. "007" parses to 7 and is written back as "7".
  if (text.empty() || ec != std::errc{} || ptr != end) {
    SetAge(0, "");
    return;
  }
  SetAge(age, std::to_string(age));
}

}  // namespace services::Logo::DefaultScreens
