/*
 * Hands the typed text to the page's subscribers, or an empty string when no input field is set.
 */
#include "services/FeedbackPage.h"

#include "ui/AbstactTextInputListener.h"

namespace services {

void FeedbackPage::SendFeedback() {
  const std::string text = _inputField ? _inputField->Text() : std::string();
  _onFeedbackSend.Raise(text);
}

}  // namespace services
