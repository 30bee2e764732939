/*
 * Finds the popup by name, then a leave button beneath it, and remembers the popup's id once that
 * button is tapped. Applies stays true afterwards, for as long as the popup shows.
 */
#include "app/autoplay/EndPopupStrategy.h"

#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"

namespace app::autoplay {

namespace {
// The button pops in to 1.3 times its size.
constexpr float kPoppedInScale = 1.29f;
}  // namespace

bool EndPopupStrategy::Applies(const Screen& screen) const { return screen.FindFirst(PopupName) != nullptr; }

void EndPopupStrategy::Play(const Screen& screen, Finger& finger) {
  engine::GameObject* popup = screen.FindFirst(PopupName);
  if (!popup || popup->GetInstanceID() == _tappedPopup) return;
  for (engine::GameObject* leave : screen.Find(LeaveButtonName)) {
    if (!leave->transform().IsChildOf(&popup->transform()) || leave->transform().localScale().x < kPoppedInScale) continue;
    auto point = Screen::Reachable(*leave);
    if (!point) continue;
    finger.Tap(*leave, *point);
    // Set only after a tap, so an unreachable button is tried again.
    _tappedPopup = popup->GetInstanceID();
    return;
  }
}

}  // namespace app::autoplay
