/*
 * Forwards a press to the live settings panel, doing nothing when there is none.
 */
#include "ui/SettingsScreenButton.h"

#include "ui/SettingsScreen.h"

namespace ui {

void SettingsScreenButton::ButtonAction() {
  SettingsScreen* screen = SettingsScreen::Instance();
  if (!screen) return;
  if (_state)
    screen->Show();
  else
    screen->Hide();
}

}  // namespace ui
