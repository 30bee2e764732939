/*
 * Makes one choice per phase: Choose waits until a button is open, taps the first, and from then
 * on answers Done. The flag it sets is cleared by Reset.
 */
#include "app/autoplay/FactoryBoxStrategy.h"

#include "app/autoplay/FactoryScreen.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"

namespace app::autoplay {

bool FactoryBoxStrategy::Applies(const Screen& screen) const {
  // The glaze shares the colour panel; its machine tells it apart.
  return FactoryScreen::PanelInPlace(screen, _panelName) && !screen.FindFirst("GlazeMachine");
}

FactoryPhaseStrategy::Choice FactoryBoxStrategy::Choose(const Screen& screen, Finger& finger) {
  if (_chosen) return Choice::Done;
  // An empty list means wait, not done, so the choice is not skipped.
  std::vector<engine::GameObject*> buttons = FactoryScreen::OpenButtons(screen, _buttonPrefix);
  if (buttons.empty()) return Choice::Wait;
  finger.Tap(*buttons.front(), *Screen::Reachable(*buttons.front()));
  _chosen = true;
  return Choice::Touched;
}

}  // namespace app::autoplay
