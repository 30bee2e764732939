#include "app/autoplay/PopupButtonStrategy.h"

#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace app::autoplay {

bool PopupButtonStrategy::Applies(engine::World& world) const {
  return Screen::FindFirst(world, _popupName) != nullptr;
}

void PopupButtonStrategy::Play(engine::World& world, Finger& finger) {
  engine::GameObject* popup = Screen::FindFirst(world, _popupName);
  if (!popup || popup->GetInstanceID() == _tappedPopup) return;
  for (engine::GameObject* button : Screen::Find(world, _buttonName)) {
    if (!button->transform().IsChildOf(&popup->transform()) || button->transform().lossyScale().x < _minScale) continue;
    auto point = Screen::Reachable(*button);
    if (!point) continue;
    const bool resting = _lastPoint && _lastPoint->x == point->x && _lastPoint->y == point->y;
    _lastPoint = point;
    if (!resting) return;
    finger.Tap(*button, *point);
    _tappedPopup = popup->GetInstanceID();
    return;
  }
}

}  // namespace app::autoplay
