/*
 * Applies and Choose share one lookup, the first furnace a ray reaches, so the phase lasts while
 * the furnace can be touched. It keeps no state: Choose answers Touched or Wait, never Done.
 */
#include "app/autoplay/FactoryBakingStrategy.h"

#include "app/autoplay/FactoryScreen.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"

namespace app::autoplay {

namespace {

engine::GameObject* Furnace(const Screen& screen) {
  for (engine::GameObject* go : screen.FindExactly({"Furnace"}))
    if (FactoryScreen::RayReachable(*go)) return go;
  return nullptr;
}

}  // namespace

bool FactoryBakingStrategy::Applies(const Screen& screen) const { return Furnace(screen) != nullptr; }

FactoryPhaseStrategy::Choice FactoryBakingStrategy::Choose(const Screen& screen, Finger& finger) {
  engine::GameObject* furnace = Furnace(screen);
  if (!furnace) return Choice::Wait;
  // Furnace returns only reachable objects, so the point exists.
  finger.Tap(*furnace, *FactoryScreen::RayReachable(*furnace));
  return Choice::Touched;
}

}  // namespace app::autoplay
