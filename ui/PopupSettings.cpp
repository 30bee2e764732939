/*
 * Adds a second group of objects to the fullscreen animation. The base class owns the callback, so
 * it does not wait for these objects.
 */
#include "ui/PopupSettings.h"

#include "tween/Shortcuts.h"

namespace ui {

void PopupSettings::OnShow(Action callback) {
  PopupScreenFullscreen::OnShow(std::move(callback));
  for (auto& object : _objects)
    if (engine::GameObject* o = object.get()) {
      o->transform().SetLocalScale({0, 0, 0});
      // The delay equals the base show time: at 0.4 s the objects grow from 0.4 s to 0.8 s.
      tween::Scale(o->transform(), 1.0f, showTime).SetDelay(showTime);
    }
}

void PopupSettings::OnHide(Action callback) {
  PopupScreenFullscreen::OnHide(std::move(callback));
  for (auto& object : _objects)
    if (engine::GameObject* o = object.get()) tween::Scale(o->transform(), 0.0f, ObjectsHideTime);
}

}  // namespace ui
