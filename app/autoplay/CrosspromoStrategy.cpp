/*
 * Handles views before icons: while a view is open, no icon is tapped, even if the view cannot be
 * closed yet. Applies and Play use the same two lookups, so the strategy claims a screen just as
 * long as there is a view to close or an icon left to tap.
 */
#include "app/autoplay/CrosspromoStrategy.h"

#include "app/autoplay/CanvasTap.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/Screen.h"
#include "engine/GameObject.h"

namespace app::autoplay {

namespace {
constexpr const char* kViews[] = {"BigIconView", "RewardedView", "InterstitialView"};
constexpr const char* kIcons[] = {"SmallIconButton", "WinPopupIconButton"};
}  // namespace

engine::GameObject* CrosspromoStrategy::OpenView(const Screen& screen) const {
  for (const char* name : kViews)
    if (engine::GameObject* view = screen.FindFirst(name)) return view;
  return nullptr;
}

engine::GameObject* CrosspromoStrategy::UntappedIcon(const Screen& screen) const {
  for (const char* name : kIcons)
    for (engine::GameObject* icon : screen.Find(name))
      // Once it has popped in.
      if (!_tappedIcons.contains(icon->GetInstanceID()) && icon->transform().localScale().x >= 0.99f && Screen::Reachable(*icon))
        return icon;
  return nullptr;
}

bool CrosspromoStrategy::Applies(const Screen& screen) const { return OpenView(screen) || UntappedIcon(screen); }

void CrosspromoStrategy::Play(const Screen& screen, Finger& finger) {
  if (engine::GameObject* view = OpenView(screen)) {
    // Only the view's direct children are searched for the button.
    for (engine::Transform* child : view->transform().children()) {
      engine::GameObject& close = child->gameObject();
      // A close button that has grown in.
      if (close.name != "CloseButton" || close.transform().localScale().x < 0.99f) continue;
      // With no point yet, nothing is touched and the next frame tries again.
      if (auto point = CanvasPoint(close)) finger.Tap(close, *point);
      return;
    }
    return;
  }
  if (engine::GameObject* icon = UntappedIcon(screen)) {
    // Remembered by instance id, so the next lookup passes over this icon and the strategy can
    // stop applying.
    _tappedIcons.insert(icon->GetInstanceID());
    finger.Tap(*icon, *Screen::Reachable(*icon));
  }
}

}  // namespace app::autoplay
