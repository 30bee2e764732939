#pragma once
#include "ui/AbstractDebugActivationButton.h"

namespace ads::mediation {

/// The hidden corner button that opens the mediation test screen.
class MediationTestSuiteShowButton : public ui::AbstractDebugActivationButton {
 public:
  void Inject(di::Container& c) override;

 protected:
  void Activation() override;

 private:
  // Looked up on use: the screen may be made after this button, or not at all.
  di::Container* _container = nullptr;
};

}  // namespace ads::mediation
