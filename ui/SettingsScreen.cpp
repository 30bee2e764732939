/*
 * Opens and closes the panel with scale and alpha tweens, telling listeners of the new state
 * before any motion starts.
 */
#include "ui/SettingsScreen.h"

#include "core/KitExtensions.h"
#include "engine/Transform.h"
#include "kit/Sprite.h"
#include "tween/Tween.h"

namespace ui {

void SettingsScreen::Show() {
  if (auto* window = _window.get()) window->SetActive(true);
  _onSettingsState.Raise(true);
  if (auto* bg = _bg.get()) core::KitExtensions::SetAlpha(*bg, 1, _showHideTime);
  for (auto& item : _objects) {
    engine::GameObject* go = item.get();
    if (!go) continue;
    // Zeroed up front because the tween waits out its delay, and an item would otherwise stand at
    // its old size meanwhile.
    go->transform().SetLocalScale({0, 0, 0});
    tween::Scale(go->transform(), 1.0f, _showHideTime).SetDelay(_showHideTime);
  }
}

void SettingsScreen::Hide() {
  _onSettingsState.Raise(false);
  for (auto& item : _objects)
    if (engine::GameObject* go = item.get()) tween::Scale(go->transform(), 0.0f, _showHideTime);
  // The background fades out (not back to 1): it may sit outside the window and would stay on screen.
  auto closeWindow = [window = _window] {
    if (auto* w = window.get()) w->SetActive(false);
  };
  kit::Sprite* bg = _bg.get();
  if (!bg) {
    // Without a background the window still closes after shrink time plus fade time, 0.4 s at the
    // default 0.2.
    tween::DelayedCall(2 * _showHideTime, closeWindow).SetTarget(gameObject());
    return;
  }
  core::KitExtensions::SetAlpha(*bg, 0, _showHideTime).SetDelay(_showHideTime).OnComplete(closeWindow);
}

}  // namespace ui
