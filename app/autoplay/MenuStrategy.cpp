#include "app/autoplay/MenuStrategy.h"

#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace app::autoplay {

bool MenuStrategy::Applies(engine::World& world) const { return Screen::FindFirst(world, PlayButtonName) != nullptr; }

void MenuStrategy::Play(engine::World& world, Finger& finger) {
  if (_tappedIn == world.activeScene()) return;
  engine::GameObject* play = Screen::FindFirst(world, PlayButtonName);
  // A popup in front blocks the button: nothing to do until it has gone.
  if (auto point = play ? Screen::Reachable(*play) : std::nullopt) {
    finger.Tap(*play, *point);
    _tappedIn = world.activeScene();
  }
}

}  // namespace app::autoplay
