/*
 * Drags one jar onto the cake, chosen by comparing sets of sprite ids. ShownStrew collects what
 * the preview shows, JarStrew what a jar holds, and Choose takes the smallest jar set that
 * contains the shown one. _shaken keeps it to one drag until Reset.
 */
#include "app/autoplay/FactoryStrewStrategy.h"

#include <algorithm>
#include <set>

#include "app/autoplay/FactoryScreen.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "factory/FactoryCakeForm.h"
#include "kit/Sprite.h"

namespace app::autoplay {

namespace {

// A set, so repeated sprites count once and the ids come out sorted, as std::includes requires.
std::set<int> ShownStrew(const Screen& screen) {
  std::set<int> ids;
  if (factory::FactoryCakeForm* form = FactoryScreen::PreviewForm(screen))
    for (const auto& sprite : form->_strews)
      if (sprite && sprite->alpha() > 0.5f) ids.insert(sprite->spriteId);
  return ids;
}

std::set<int> JarStrew(const engine::GameObject& jar) {
  std::set<int> ids;
  for (kit::Sprite* sprite : jar.GetComponentsInChildren<kit::Sprite>())
    if (sprite->gameObject().name == "Strew") ids.insert(sprite->spriteId);
  return ids;
}

}  // namespace

bool FactoryStrewStrategy::Applies(const Screen& screen) const { return FactoryScreen::PanelInPlace(screen, "StrewsPanel"); }

FactoryPhaseStrategy::Choice FactoryStrewStrategy::Choose(const Screen& screen, Finger& finger) {
  if (_shaken) return Choice::Done;
  const std::set<int> shown = ShownStrew(screen);
  engine::GameObject* cake = FactoryScreen::Cake(screen);
  // Done rather than Wait, so the phase goes on to the next-step button without a shake.
  if (shown.empty() || !cake) return Choice::Done;
  engine::GameObject* best = nullptr;
  size_t bestSize = 0;
  for (engine::GameObject* jar : FactoryScreen::OpenButtons(screen, "StrewJar_")) {
    const std::set<int> holds = JarStrew(*jar);
    if (!std::includes(holds.begin(), holds.end(), shown.begin(), shown.end())) continue;
    // With {4, 7} shown, jars {4, 7, 9} and {4, 7} both pass and the second wins; on equal sizes
    // the earlier jar stays.
    if (!best || holds.size() < bestSize) {
      best = jar;
      bestSize = holds.size();
    }
  }
  auto to = Screen::PointOf(*cake);
  if (!best || !to) return Choice::Done;
  finger.Drag(*best, *Screen::Reachable(*best), *cake, *to);
  _shaken = true;
  return Choice::Touched;
}

}  // namespace app::autoplay
