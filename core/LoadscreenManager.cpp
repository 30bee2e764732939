/*
 * Keeps the flag and the screen object in step through one setter and leaves the waiting to
 * coroutines. Showing raises the screen first and then waits; hiding waits first and then lowers
 * it.
 */
#include "core/LoadscreenManager.h"

#include <utility>

namespace core {

void LoadscreenManager::IsLoadScreenShowed(bool value) {
  _isLoadScreenShowed = value;
  if (engine::GameObject* screen = _screen.get()) screen->SetActive(value);
}

void LoadscreenManager::Start() {
  engine::GameObject* screen = _screen.get();
  // The flag is taken from the object's own state; a missing screen counts as hidden.
  IsLoadScreenShowed(screen && screen->activeSelf());
}

float LoadscreenManager::Show(LevelId levelForLoad, Callback callback) {
  IsLoadScreenShowed(true);
  StartRoutine(ShowCoroutine(levelForLoad, std::move(callback)));
  return LoadScreenShowTime;
}

float LoadscreenManager::Hide(Callback callback) {
  StartRoutine(HideCoroutine(std::move(callback)));
  return LoadScreenHideTime;
}

engine::Routine LoadscreenManager::ShowCoroutine(LevelId, Callback callback) {
  co_await engine::WaitForSeconds(LoadScreenShowTime);
  if (callback) callback();
}

engine::Routine LoadscreenManager::HideCoroutine(Callback callback) {
  co_await engine::WaitForSeconds(LoadScreenHideTime);
  // Lowered before the callback, which therefore sees the screen as gone.
  IsLoadScreenShowed(false);
  if (callback) callback();
}

}  // namespace core
