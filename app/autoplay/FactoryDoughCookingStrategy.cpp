/*
 * Keeps no record of what was added: each call looks at what can be touched now and acts on the
 * first thing found. A reachable machine goes before any ingredient, and Choose never answers
 * Done, so the phase ends when Applies finds neither.
 */
#include "app/autoplay/FactoryDoughCookingStrategy.h"

#include "app/autoplay/FactoryScreen.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"

namespace app::autoplay {

namespace {

/// The mixer, and then the dough it made, where a touch reaches it.
engine::GameObject* Machine(const Screen& screen) {
  // A machine is tested with a ray, an ingredient on its panel with Screen::Reachable.
  for (engine::GameObject* go : screen.FindExactly({"Mixer", "MixedDough"}))
    if (FactoryScreen::RayReachable(*go)) return go;
  return nullptr;
}

/// The first ingredient a touch reaches on its panel.
engine::GameObject* Ingredient(const Screen& screen) {
  for (engine::GameObject* go : screen.FindPrefixed("DoughCooking"))
    if (Screen::Reachable(*go)) return go;
  return nullptr;
}

}  // namespace

bool FactoryDoughCookingStrategy::Applies(const Screen& screen) const { return Machine(screen) || Ingredient(screen); }

FactoryPhaseStrategy::Choice FactoryDoughCookingStrategy::Choose(const Screen& screen, Finger& finger) {
  if (engine::GameObject* machine = Machine(screen)) {
    finger.Tap(*machine, *FactoryScreen::RayReachable(*machine));
    return Choice::Touched;
  }
  engine::GameObject* cake = FactoryScreen::Cake(screen);
  auto to = cake ? Screen::PointOf(*cake) : std::nullopt;
  engine::GameObject* ingredient = Ingredient(screen);
  // Also waits when the cake has no screen point, as the drag would have no end.
  if (!ingredient || !to) return Choice::Wait;
  finger.Drag(*ingredient, *Screen::Reachable(*ingredient), *cake, *to);
  return Choice::Touched;
}

}  // namespace app::autoplay
