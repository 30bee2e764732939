/*
 * Taps a popup's button once it has come to rest. Play taps only when the button's point equals
 * the one kept from an earlier call; otherwise it stores the new point and waits. Applies still
 * holds after the tap, and the remembered instance id stops a second one.
 */
#include "app/autoplay/PopupButtonStrategy.h"

#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"

namespace app::autoplay {

bool PopupButtonStrategy::Applies(const Screen& screen) const {
  return screen.FindFirst(_popupName) != nullptr;
}

void PopupButtonStrategy::Play(const Screen& screen, Finger& finger) {
  engine::GameObject* popup = screen.FindFirst(_popupName);
  if (!popup || popup->GetInstanceID() == _tappedPopup) return;
  for (engine::GameObject* button : screen.Find(_buttonName)) {
    if (!button->transform().IsChildOf(&popup->transform()) || button->transform().lossyScale().x < _minScale) continue;
    auto point = Screen::Reachable(*button);
    if (!point) continue;
    // Exact equality is meant: points 300, 310, 310 on three calls give a tap on the third.
    const bool resting = _lastPoint && _lastPoint->x == point->x && _lastPoint->y == point->y;
    _lastPoint = point;
    if (!resting) return;
    finger.Tap(*button, *point);
    _tappedPopup = popup->GetInstanceID();
    return;
  }
}

}  // namespace app::autoplay
