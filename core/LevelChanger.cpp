/*
 * Runs a scene change as a chain. StartLoadLevel sets the busy flag, the load screen calls
 * LoadLevel after its wait (or it is called directly), and the engine's scene-loaded event brings
 * control to OnLevelLoaded, which clears the flag. Inject must come before the first request if a
 * load screen is to be used.
 */
#include "core/LevelChanger.h"

#include "core/LoadscreenManager.h"
#include "di/Container.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace core {

LevelChanger::LevelChanger() {
  // The world must exist by now: the subscription is made only here, and its handler is what
  // clears the busy flag.
  if (auto* world = engine::World::CurrentOrNull())
    _sceneLoaded = world->sceneLoaded.Subscribe([this](engine::Scene& scene) { OnLevelLoaded(scene); });
}

void LevelChanger::Inject(di::Container& c) { _loadscreen = c.TryResolve<LoadscreenManager>(); }

void LevelChanger::StartLoadLevel(LevelId level, bool withLoadScreen) {
  if (_isLoadingStarted) return;
  _isLoadingStarted = true;
  if (withLoadScreen) {
    _onLoadScreenShow.Raise();
    if (LoadscreenManager* screen = _loadscreen.get()) {
      engine::Log::Trace("scene", "load screen shown " + LevelIdName(level));
      screen->Show(level, [this, level] { LoadLevel(level); });
      return;
    }
  }
  LoadLevel(level);
}

void LevelChanger::LoadLevel(LevelId levelId) {
  // Read while the old scene is still active, so listeners of the start event already see the
  // right PreviousScene.
  _previousScene = CurrentLevel();
  engine::Log::Trace("scene", "load start " + LevelIdName(levelId));
  _onStartLoad.Raise(levelId);
  if (auto* world = engine::World::CurrentOrNull()) world->LoadScene(LevelIdName(levelId));
}

void LevelChanger::OnLevelLoaded(engine::Scene&) {
  // Cleared before the events, so a listener of OnEndLoad can request the next change at once.
  _isLoadingStarted = false;
  const LevelId level = CurrentLevel();
  LoadscreenManager* screen = _loadscreen.get();
  // Hiding begins with a wait, so OnEndLoad normally goes out before OnLoadScreenHide.
  if (screen && screen->IsLoadScreenShowed()) {
    screen->StartRoutine(screen->HideCoroutine([this, level] {
      engine::Log::Trace("scene", "load screen hidden " + LevelIdName(level));
      _onLoadScreenHide.Raise();
    }));
  }
  engine::Log::Trace("scene", "load end " + LevelIdName(level));
  _onEndLoad.Raise(level);
}

LevelId LevelChanger::CurrentLevel() const {
  auto* world = engine::World::CurrentOrNull();
  engine::Scene* scene = world ? world->activeScene() : nullptr;
  if (!scene) return LevelId::Logo;
  return ParseLevelId(scene->name()).value_or(LevelId::Logo);
}

}  // namespace core
