#pragma once
#include "engine/Object.h"
#include "ui/AbstractDebugActivationButton.h"

namespace services {

class DebugPanel;

/// The hidden corner button that switches the debug panel on and off.
class DebugPanelActivationButton : public ui::AbstractDebugActivationButton {
 public:
  void Inject(di::Container& c) override;

 protected:
  void Activation() override;

 private:
  // Looked up on use: the panel may be made after this button.
  di::Container* _container = nullptr;
};

}  // namespace services
