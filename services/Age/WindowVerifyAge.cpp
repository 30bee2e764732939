/*
 * Asks a non-premium player for an age while none is stored. Show subscribes to the keypad before
 * it opens the window, so each change of the value switches the accept button on or off, and Hide
 * drops that subscription. Compete stores the number first and then ends the window.
 */
#include "services/Age/WindowVerifyAge.h"

#include "core/COPPA.h"
#include "di/Container.h"
#include "services/AgeAcceptButton.h"
#include "services/AgeInputView.h"

namespace services::Logo::DefaultScreens::Age {

void WindowVerifyAge::Inject(di::Container& c) {
  AbstractLogoWindow::Inject(c);
  _coppa = c.TryResolve<core::COPPA>();
}

// Without a COPPA service the question is skipped, as there would be nowhere to store the answer.
bool WindowVerifyAge::NeedToShow() { return !IsPremium() && _coppa && !_coppa->AgeExists(); }

void WindowVerifyAge::Show() {
  if (AgeInputView* view = _ageInputView.get())
    _valueChanged = view->OnValueChanged().Subscribe([this] {
      // Both refs are looked up again on each change, since either object may be gone by then.
      AgeInputView* v = _ageInputView.get();
      if (AgeAcceptButton* accept = _ageAcceptButton.get(); v && accept) accept->SetState(!v->IsEmpty());
    });
  if (engine::GameObject* window = _window.get()) window->SetActive(true);
}

void WindowVerifyAge::Hide() {
  _valueChanged.Disconnect();
  if (engine::GameObject* window = _window.get()) window->SetActive(false);
}

std::string WindowVerifyAge::TraceAnswer() const {
  AgeInputView* view = _ageInputView.get();
  return view ? std::to_string(view->Value()) : "-";
}

void WindowVerifyAge::Compete() {
  AgeInputView* view = _ageInputView.get();
  if (_coppa && view) _coppa->SetAge(view->Value());
  End();
}

}  // namespace services::Logo::DefaultScreens::Age
