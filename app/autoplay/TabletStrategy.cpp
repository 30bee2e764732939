#include "app/autoplay/TabletStrategy.h"

#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace app::autoplay {

namespace {

bool FreeIconShows(const engine::GameObject& button) {
  for (const engine::Transform* child : button.transform().children())
    if (child->gameObject().name == "FreeIcon") return child->gameObject().activeInHierarchy();
  return false;
}

}  // namespace

bool TabletStrategy::Applies(engine::World& world) const { return Screen::FindFirst(world, _tabletName) != nullptr; }

void TabletStrategy::Play(engine::World& world, Finger& finger) {
  engine::GameObject* tablet = Screen::FindFirst(world, _tabletName);
  if (!tablet) return;
  // Chosen: the scene change comes by itself.
  if (_tappedIn == world.activeScene() && _tappedTablet == tablet->GetInstanceID()) return;
  for (engine::GameObject* go : world.AllObjects()) {
    if (!go->alive() || !go->activeInHierarchy() || go->name.rfind(_buttonPrefix, 0) != 0) continue;
    if (!go->transform().IsChildOf(&tablet->transform()) || !FreeIconShows(*go)) continue;
    auto point = Screen::Reachable(*go);
    if (!point) continue;
    finger.Tap(*go, *point);
    _tappedIn = world.activeScene();
    _tappedTablet = tablet->GetInstanceID();
    return;
  }
}

}  // namespace app::autoplay
