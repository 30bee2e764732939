/*
 * Taps the first reachable button of a shown tablet whose free icon is active. After a tap Play
 * stays idle until the scene or the tablet instance differs from the remembered pair. When no
 * button qualifies nothing is remembered, so the next call tries again.
 */
#include "app/autoplay/TabletStrategy.h"

#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace app::autoplay {

namespace {

// Looks at direct children only, and the first one with the icon's name decides.
bool FreeIconShows(const engine::GameObject& button) {
  for (const engine::Transform* child : button.transform().children())
    if (child->gameObject().name == "FreeIcon") return child->gameObject().activeInHierarchy();
  return false;
}

}  // namespace

bool TabletStrategy::Applies(const Screen& screen) const { return screen.FindFirst(_tabletName) != nullptr; }

void TabletStrategy::Play(const Screen& screen, Finger& finger) {
  engine::GameObject* tablet = screen.FindFirst(_tabletName);
  if (!tablet) return;
  // Chosen: the scene change comes by itself.
  if (_tappedIn == screen.world().activeScene() && _tappedTablet == tablet->GetInstanceID()) return;
  for (engine::GameObject* go : screen.FindPrefixed(_buttonPrefix)) {
    if (!go->transform().IsChildOf(&tablet->transform()) || !FreeIconShows(*go)) continue;
    auto point = Screen::Reachable(*go);
    if (!point) continue;
    finger.Tap(*go, *point);
    _tappedIn = screen.world().activeScene();
    _tappedTablet = tablet->GetInstanceID();
    return;
  }
}

}  // namespace app::autoplay
