#include "app/autoplay/MenuStrategy.h"

#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace app::autoplay {

bool MenuStrategy::Applies(const Screen& screen) const { return screen.FindFirst(PlayButtonName) != nullptr; }

void MenuStrategy::Play(const Screen& screen, Finger& finger) {
  if (_tappedIn == screen.world().activeScene()) return;
  engine::GameObject* play = screen.FindFirst(PlayButtonName);
  // A popup in front blocks the button: nothing to do until it has gone.
  if (auto point = play ? Screen::Reachable(*play) : std::nullopt) {
    finger.Tap(*play, *point);
    _tappedIn = screen.world().activeScene();
  }
}

}  // namespace app::autoplay
