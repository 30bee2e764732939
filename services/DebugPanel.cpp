/*
 * Controls two separate states of the panel: enabled, which is kept in the preferences, and open,
 * which is not. Initialize restores the first, sets up the module list and the action strip, and
 * then closes the panel.
 */
#include "services/DebugPanel.h"

#include "core/InputBlockManager.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace services {

void DebugPanel::Initialize() {
  _enabledSavedValue = std::make_unique<core::SerializedPrefsBool>(EnabledPrefsName, engine::Application::isDebugBuild());
  SetEnabled(_enabledSavedValue->Value());
  if (_modulesListScrollableObject) _modulesListScrollableObject->Init(_modules);
  if (_gameActions) _gameActions->Init();
  SetState(false);
}

void DebugPanel::SetEnabled(bool state) {
  gameObject().SetActive(state);
  if (_enabledSavedValue) _enabledSavedValue->Value(state);
}

void DebugPanel::SetState(bool state) {
  // A disabled panel ignores the call, including the one that ends Initialize.
  if (!Enabled()) return;
  // Read before the switch below, so the trace is written only on a real change.
  const bool wasOpen = _panelRoot && _panelRoot->activeSelf();
  core::InputBlockManager::SetInputState(this, !state);
  if (_panelRoot) _panelRoot->SetActive(state);
  if (_openButton) _openButton->SetActive(!state);
  if (!state && _moduleView) _moduleView->Hide();
  if (state != wasOpen) engine::Log::Trace("debug", state ? "panel open" : "panel close");
}

}  // namespace services
