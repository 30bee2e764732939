/*
 * Swaps the module on display: the old one is hidden, title and scroll area are set for the new
 * one, and then it is shown.
 */
#include "services/DebugModuleView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/AbstractDebugModule.h"

namespace services {

void DebugModuleView::Show(AbstractDebugModule* module) {
  if (!module || module == _currentModule.get()) return;
  // Hide also switches this object off, so SetActive(true) has to come later.
  Hide();
  if (_moduleTitleLabel) _moduleTitleLabel->text = module->ModuleName();
  if (_scrollRectBuilder) {
    _scrollRectBuilder->Reset();
    _scrollRectBuilder->Rebuild(module->GetHeight());
  }
  _currentModule = module;
  module->Show();
  gameObject().SetActive(true);
  engine::Log::Trace("debug", "module " + module->ModuleName());
}

void DebugModuleView::Hide() {
  if (AbstractDebugModule* shown = _currentModule.get()) {
    // Cleared before the call, so code run by the module's Hide already finds no current module.
    _currentModule = nullptr;
    shown->Hide();
  }
  gameObject().SetActive(false);
}

}  // namespace services
