/*
 * Ties one list button to one module: the module's show and hide events recolour the image, and a
 * click asks the panel's view to show the module.
 */
#include "services/DebugModuleButton.h"

#include "di/Container.h"
#include "services/AbstractDebugModule.h"
#include "services/DebugPanel.h"

namespace services {

void DebugModuleButton::Inject(di::Container& c) { _container = &c; }

void DebugModuleButton::Init(AbstractDebugModule* module) {
  _debugModule = module;
  // A null module gets no label or subscriptions; a click then passes null, which the view
  // ignores.
  if (!module) return;
  _moduleEvents += module->OnShow().Subscribe([this] {
    if (_image) _image->color = ActiveColor;
  });
  _moduleEvents += module->OnHide().Subscribe([this] {
    if (_image) _image->color = InactiveColor;
  });
  SetLabel(module->ModuleName());
}

void DebugModuleButton::Click() {
  DebugPanel* panel = _container ? _container->TryResolve<DebugPanel>() : nullptr;
  if (panel && panel->ModuleView()) panel->ModuleView()->Show(_debugModule.get());
}

}  // namespace services
