#pragma once
#include <string>

#include "engine/Event.h"
#include "services/AbstractRatePopupPage.h"

namespace ui {
class AbstactTextInputListener;
}

namespace services {

/// The feedback page: a text field and a send button.
class FeedbackPage : public AbstractRatePopupPage {
 public:
  /// Set on the template.
  engine::Ref<ui::AbstactTextInputListener> _inputField;

  engine::Sink<const std::string&> OnFeedbackSend() { return engine::Sink<const std::string&>(_onFeedbackSend); }
  void SendFeedback();

 private:
  engine::Event<const std::string&> _onFeedbackSend;
};

}  // namespace services
