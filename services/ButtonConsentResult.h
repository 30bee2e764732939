#pragma once
#include "engine/Object.h"
#include "services/WindowAskForConsent.h"
#include "ui/AbstractButton.h"

namespace services {

/// Gives the consent window its answer.
class ButtonConsentResult : public ui::AbstractButton {
 public:
  /// Set in the scene.
  engine::Ref<WindowAskForConsent> _windowAskForConsent;
  bool _result = false;

 protected:
  void ButtonAction() override {
    if (WindowAskForConsent* window = _windowAskForConsent.get()) window->ConsentGetResult(_result);
  }
};

}  // namespace services
