/*
 * Taps one form button per phase, then answers Done until Reset. The preview's form decides which
 * one, as far as it matches an open button.
 */
#include "app/autoplay/FactoryDoughFormStrategy.h"

#include <string>

#include "app/autoplay/FactoryScreen.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"

namespace app::autoplay {

bool FactoryDoughFormStrategy::Applies(const Screen& screen) const {
  return FactoryScreen::PanelInPlace(screen, "FormsPanel");
}

FactoryPhaseStrategy::Choice FactoryDoughFormStrategy::Choose(const Screen& screen, Finger& finger) {
  if (_chosen) return Choice::Done;
  const std::vector<engine::GameObject*> buttons = FactoryScreen::OpenButtons(screen, "FormButton_");
  if (buttons.empty()) return Choice::Wait;
  // The fallback, kept when the preview shows no form or its button is not open.
  engine::GameObject* pick = buttons.front();
  // A preview form "Heart" looks for the button "FormButton_Heart".
  if (const std::string form = FactoryScreen::PreviewDough(screen).form; !form.empty())
    for (engine::GameObject* button : buttons)
      if (button->name == "FormButton_" + form) {
        pick = button;
        break;
      }
  finger.Tap(*pick, *Screen::Reachable(*pick));
  _chosen = true;
  return Choice::Touched;
}

}  // namespace app::autoplay
