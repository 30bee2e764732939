/*
 * Taps the filling colour that the order preview shows, and leaves the settling, the next-step
 * button and any retry to FactoryPhaseStrategy::Play.
 */
#include "app/autoplay/FactoryFillingStrategy.h"

#include "app/autoplay/FactoryScreen.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"

namespace app::autoplay {

bool FactoryFillingStrategy::Applies(const Screen& screen) const {
  return FactoryScreen::PanelInPlace(screen, "FillingColorsPanel");
}

FactoryPhaseStrategy::Choice FactoryFillingStrategy::Choose(const Screen& screen, Finger& finger) {
  if (_chosen) return Choice::Done;
  const std::vector<engine::GameObject*> buttons = FactoryScreen::OpenButtons(screen, "ColorButton_");
  if (buttons.empty()) return Choice::Wait;
  // The list is not empty here, as ShowingColour needs; with no filling in the preview it gives
  // the first open button.
  engine::GameObject* pick = FactoryScreen::ShowingColour(buttons, "Color", FactoryScreen::PreviewDough(screen).filling);
  finger.Tap(*pick, *Screen::Reachable(*pick));
  _chosen = true;
  return Choice::Touched;
}

}  // namespace app::autoplay
