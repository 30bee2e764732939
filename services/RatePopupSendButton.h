#pragma once
#include "engine/Object.h"
#include "ui/AbstractButton.h"

namespace services {

class FeedbackPage;

/// A button of the page-based rate popup.
class RatePopupSendButton : public ui::AbstractButton {
 public:
  /// Set on the template.
  engine::Ref<FeedbackPage> _feedbackPage;

 protected:
  void ButtonAction() override;
};

}  // namespace services
