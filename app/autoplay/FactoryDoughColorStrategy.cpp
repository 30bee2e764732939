/*
 * Drags a single flask onto the cake, then answers Done until Reset. The flask comes from
 * ShowingColour, which gets the open flasks and the dough colour of the preview.
 */
#include "app/autoplay/FactoryDoughColorStrategy.h"

#include "app/autoplay/FactoryScreen.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"

namespace app::autoplay {

bool FactoryDoughColorStrategy::Applies(const Screen& screen) const {
  return FactoryScreen::PanelInPlace(screen, "FlasksPanel");
}

FactoryPhaseStrategy::Choice FactoryDoughColorStrategy::Choose(const Screen& screen, Finger& finger) {
  if (_chosen) return Choice::Done;
  const std::vector<engine::GameObject*> flasks = FactoryScreen::OpenButtons(screen, "DyeFlask_");
  engine::GameObject* cake = FactoryScreen::Cake(screen);
  auto to = cake ? Screen::PointOf(*cake) : std::nullopt;
  // Both ends of the drag must exist; until then the choice stays open.
  if (flasks.empty() || !to) return Choice::Wait;
  engine::GameObject* pick = FactoryScreen::ShowingColour(flasks, "Liquid", FactoryScreen::PreviewDough(screen).dough);
  finger.Drag(*pick, *Screen::Reachable(*pick), *cake, *to);
  _chosen = true;
  return Choice::Touched;
}

}  // namespace app::autoplay
