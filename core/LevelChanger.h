#pragma once
#include "core/LevelId.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace di {
class Container;
}
namespace engine {
class Scene;
}

namespace core {

class LoadscreenManager;

/// The one way the app changes scene: loads the scene named after a level, optionally
/// behind the load screen, and tells the rest of the app around the change.
/// A request while a change runs is dropped, not queued.
class LevelChanger {
 public:
  /// Listens to the engine's scene-loaded notification for the rest of the run.
  LevelChanger();
  virtual ~LevelChanger() = default;
  LevelChanger(const LevelChanger&) = delete;
  LevelChanger& operator=(const LevelChanger&) = delete;

  /// Takes the load screen when one is bound.
  void Inject(di::Container& c);

  /// The level about to be loaded.
  engine::Sink<LevelId> OnStartLoad() { return engine::Sink<LevelId>(_onStartLoad); }
  /// The level now active, after a load.
  engine::Sink<LevelId> OnEndLoad() { return engine::Sink<LevelId>(_onEndLoad); }
  /// The load screen has gone after a load.
  engine::Sink<> OnLoadScreenHide() { return engine::Sink<>(_onLoadScreenHide); }
  /// A change behind the load screen has begun.
  engine::Sink<> OnLoadScreenShow() { return engine::Sink<>(_onLoadScreenShow); }

  /// Asks for a change; returns at once, the scene arrives frames later.
  virtual void StartLoadLevel(LevelId level, bool withLoadScreen);

  /// The active scene's name read as a level (Logo for a name that is none).
  LevelId CurrentLevel() const;
  /// The level that was active when the last load began (Logo before any).
  LevelId PreviousScene() const { return _previousScene; }
  /// A change is running.
  bool IsLoadingStarted() const { return _isLoadingStarted; }

 protected:
  virtual void OnLevelLoaded(engine::Scene& scene);
  virtual void LoadLevel(LevelId levelId);

 private:
  engine::Event<LevelId> _onStartLoad;
  engine::Event<LevelId> _onEndLoad;
  engine::Event<> _onLoadScreenHide;
  engine::Event<> _onLoadScreenShow;

  engine::Ref<LoadscreenManager> _loadscreen;
  bool _isLoadingStarted = false;
  LevelId _previousScene = LevelId::Logo;
  engine::Connection _sceneLoaded;
};

}  // namespace core
