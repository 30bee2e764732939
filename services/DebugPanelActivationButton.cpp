/*
 * Flips the panel's enabled state on each activation and traces the result; the panel is looked up
 * each time, and without one nothing happens.
 */
#include "services/DebugPanelActivationButton.h"

#include "di/Container.h"
#include "engine/Log.h"
#include "services/DebugPanel.h"

namespace services {

void DebugPanelActivationButton::Inject(di::Container& c) { _container = &c; }

void DebugPanelActivationButton::Activation() {
  DebugPanel* panel = _container ? _container->TryResolve<DebugPanel>() : nullptr;
  if (!panel) return;
  panel->SetEnabled(!panel->Enabled());
  engine::Log::Trace("debug", panel->Enabled() ? "panel enabled" : "panel disabled");
}

}  // namespace services
