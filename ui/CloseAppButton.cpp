/*
 * Asks through the system dialog service whether to quit, and quits on yes. A flag ignores further
 * presses while the question is open, and the no answer clears it.
 */
#include "ui/CloseAppButton.h"

#include <string>

#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "ui/ILocalizationController.h"
#include "ui/ISystemDialogService.h"

namespace ui {

void CloseAppButton::Inject(di::Container& c) {
  AbstractButton::Inject(c);
  _localizationController = c.TryResolve<ILocalizationController>();
  _systemDialogService = c.TryResolve<ISystemDialogService>();
}

void CloseAppButton::ButtonAction() {
  if (_isShowed) return;
  // Tested before the flag is set, so a press that fails here does not block later ones.
  if (!_systemDialogService) {
    engine::Log::Error("CloseAppButton: no system dialog service is bound");
    return;
  }
  // Set before the dialog is shown, so that a no answer arriving during that call still leaves the
  // flag clear.
  _isShowed = true;
  // Without a localization controller the dialog shows the keys themselves.
  auto text = [this](const char* key) {
    return _localizationController ? _localizationController->GetText(key) : std::string(key);
  };
  auto quit = [] { engine::Application::Quit(); };
  // The answer may come after the scene (and this button) has gone.
  engine::Ref<CloseAppButton> self(this);
  auto no = [self] {
    if (CloseAppButton* button = self.get()) button->_isShowed = false;
  };
  _systemDialogService->Show(MobileSystemDialog(
      text(TitleKey), text(BodyKey),
      {MobileSystemDialogButton(text(YesKey), quit), MobileSystemDialogButton(text(NoKey), no)},
      quit));
}

}  // namespace ui
