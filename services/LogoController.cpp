/*
 * Shows logo windows one at a time: each window's end leads back to ShowNextWindow, which searches
 * the list again from its start. A window must report WasShowed by the time it ends, or the same
 * one would be picked again.
 */
#include "services/LogoController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/AbstractLogoWindow.h"

namespace services {

void LogoController::ShowNextWindow() {
  AbstractLogoWindow* next = nullptr;
  for (const auto& ref : _logoWindows) {
    AbstractLogoWindow* window = ref.get();
    if (window && !window->WasShowed() && window->NeedToShow()) {
      next = window;
      break;
    }
  }
  if (!next) {
    _onEnd.Raise();
    return;
  }
  _currentWindow = next;
  // Connected before Show, so an end raised inside Show is not missed.
  _windowEnd = next->OnEnd().Subscribe([this] { OnWindowEnd(); });
  engine::Log::Trace("ui", "window show " + next->gameObject().name);
  next->Show();
}

void LogoController::OnWindowEnd() {
  if (_currentWindow) _windowEnd.Disconnect();
  ShowNextWindow();
}

}  // namespace services
