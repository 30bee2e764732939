/*
 * Asks the feedback page to send, if one is set.
 */
#include "services/RatePopupSendButton.h"

#include "services/FeedbackPage.h"

namespace services {

void RatePopupSendButton::ButtonAction() {
  if (auto* p = _feedbackPage.get()) p->SendFeedback();
}

}  // namespace services
