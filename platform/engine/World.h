#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/RunLocal.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace di {
class Container;
}

namespace engine {

/// The steps of a frame, in order. Platform modules hang their work on them.
enum class FramePhase {
  Dispatch,     ///< 1. main-thread dispatcher, then web polling
  SceneLoad,    ///< 2. a requested scene load
  Start,        ///< 3. start hooks
  FixedStep,    ///< 4. after each fixed-update pass: physics contacts
  Input,        ///< 5. this frame's input becomes current
  Update,       ///< 6. update hooks, then container ticks
  Routines,     ///< 7. routines and delayed calls
  Tweens,       ///< 8. tweens advance
  LateUpdate,   ///< 9. late-update hooks
  Gui,          ///< 10. immediate-mode GUI pass, end-of-frame waits
  Flush,        ///< 11. destroy flush, preference store
  Idle,         ///< between frames
};

/// Base of per-world platform services (tweens, physics, input...). Made on first use.
class WorldModule {
 public:
  virtual ~WorldModule() = default;
};

struct WorldOptions {
  uint32_t seed = 1;
  double frameSeconds = 1.0 / 60.0;  ///< length of one headless frame
};

/// The one place that owns objects, scenes, time and the frame order.
/// One world is current at a time; tests make a fresh one each.
class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();

  // ---- frames ----
  /// Runs one frame of `frameSeconds` (or the given length) of unscaled time.
  void Step();
  void Step(double unscaledSeconds);
  void StepFrames(int frames);
  /// Runs frames until this much unscaled time has passed.
  void Advance(double seconds);
  /// Runs frames until the predicate holds or the time passes; returns whether it held.
  bool AdvanceUntil(const std::function<bool()>& pred, double maxSeconds);
  FramePhase phase() const { return phase_; }
  /// True while end-of-frame waits are being resumed (a new end-of-frame wait then means the next frame).
  bool endOfFrameStepping() const { return eofStepping_; }
  double frameSeconds() const { return options_.frameSeconds; }
  void SetFrameSeconds(double s) { options_.frameSeconds = s; }

  // ---- scenes ----
  /// Adds a scene to the build list (build index = registration order).
  void RegisterScene(const std::string& name, SceneBuildFn builder);
  bool HasScene(const std::string& name) const;
  /// Replaces the current scene in the scene step of the next frame. An unknown name logs an error.
  void LoadScene(const std::string& name);
  /// Name of a load requested and not yet run, or empty.
  const std::string& pendingScene() const { return pendingScene_; }
  Scene* activeScene() const { return active_; }
  /// Raised after the new scene's creation and enable hooks, before its container's initialise steps.
  Event<Scene&> sceneLoaded;
  /// Raised when the old scene is about to be torn down (before any destroy hook).
  Event<const std::string&> sceneUnloading;

  // ---- dependency injection ----
  di::Container& projectContainer();
  /// Runs the installer on the project container, creates its eager services, runs the
  /// creation hooks of what that made, then the initialise steps.
  void BuildProjectContainer(const std::function<void(di::Container&)>& installer);

  // ---- application ----
  /// Delivers a pause change to every behaviour and to `applicationPause` listeners.
  void SetPaused(bool paused);
  void SetFocus(bool focused);
  Event<bool> applicationPause;
  Event<bool> applicationFocus;
  Event<> quitting;
  void RequestQuit();
  bool quitRequested() const { return quitRequested_; }

  // ---- modules and phase hooks ----
  template <class T>
  T& Module() {
    auto it = modules_.find(std::type_index(typeid(T)));
    if (it != modules_.end()) return static_cast<T&>(*it->second);
    auto m = std::make_unique<T>(*this);
    T& ref = *m;
    modules_.emplace(std::type_index(typeid(T)), std::move(m));
    moduleOrder_.push_back(std::type_index(typeid(T)));
    return ref;
  }
  /// The module when it has been made, else null.
  template <class T>
  T* FindModule() const {
    auto it = modules_.find(std::type_index(typeid(T)));
    return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  /// Work run at that phase every frame, after the engine's own part of it; at `Gui` before the
  /// behaviours' OnGUI calls, so an immediate-mode pass can open first.
  void AddPhaseHook(FramePhase phase, std::function<void()> hook);
  /// Called for each object (game object or component) just before its memory goes.
  void AddDestroyListener(std::function<void(Object&)> listener);

  // ---- objects (used by GameObject, Destroy, templates, the container) ----
  GameObject* CreateObject(std::string name, Transform* parent);
  void QueueDestroy(Object* o);
  void DestroyImmediate(Object* o);
  void MarkPersistent(GameObject* go);
  const std::vector<GameObject*>& persistentRoots() const { return persistentRoots_; }
  std::vector<GameObject*> AllObjects() const;
  /// The first live object, in creation order, for which `pred` holds; without a copy of the
  /// list, for lookups made every frame. `pred` only reads: objects made meanwhile are not seen.
  template <class Pred>
  GameObject* FindObject(Pred&& pred) const {
    const size_t n = creationOrder_.size();
    for (size_t i = 0; i < n; ++i) {
      GameObject* go = creationOrder_[i];
      if (go->alive() && pred(*go)) return go;
    }
    return nullptr;
  }
  /// Counts, over every world, creations, destructions, activations, re-parentings and renames
  /// of objects: a look over all objects made at one count holds at the same count.
  static uint64_t objectChanges() { return detail::g_objectChanges; }
  /// While a batch is open, new objects wait for its end before their hooks run.
  void BeginBatch();
  void EndBatch();
  bool inBatch() const { return batchDepth_ > 0; }
  /// Runs the creation and enable hooks of a component added to an active object.
  void OnComponentAdded(Component& c);
  void OnActiveChanged(GameObject& go, bool wasActiveInHierarchy);
  void OnEnabledChanged(Behaviour& b, bool wasEnabled);
  /// A root leaves its scene's root list, or an object becomes a root of the active scene.
  void OnReparented(GameObject& go, bool becameRoot);

  // ---- routines and delayed calls (used by Behaviour) ----
  RoutineHandle StartRoutine(Behaviour& owner, std::string name, Routine routine);
  void StopRoutine(const RoutineHandle& h);
  void StopRoutines(Behaviour& owner, const std::string* name);
  void AddInvoke(Behaviour& owner, std::string name, double delay, double rate, std::function<void()> action);
  void CancelInvokes(const Behaviour& owner, const std::string* name);
  bool IsInvoking(const Behaviour& owner, const std::string* name) const;
  size_t runningRoutines() const;

  // ---- time (read through engine::Time) ----
  struct TimeState {
    float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1;
    double time = 0, unscaledTime = 0, fixedAccumulator = 0;
    int64_t frameCount = 0;
    Time::Clock::time_point clockBase = Time::Clock::now();
    double clockBaseUnscaled = 0;
    std::chrono::minutes localOffset{0};
  };
  TimeState& time() { return time_; }
  static constexpr int kMaxFixedStepsPerFrame = 8;

 private:
  friend detail::RunLocalStore& detail::CurrentRunLocals();

  void RunSceneLoad();
  void ActivateTree(GameObject& go);
  void DeactivateTree(GameObject& go);
  void AwakeAndEnable(GameObject& go);
  void RunStarts();
  void EachBehaviour(const std::function<void(Behaviour&)>& fn, bool startedOnly);
  void Flush();
  void DestroyNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void ForgetObject(Object& o);
  void InjectTree(GameObject& go, di::Container& c);
  void RunHooks(FramePhase p);
  Scene& SceneFor(Transform* parent);
  void TearDown();
  void Reap();
  void CallHook(Behaviour& b, const char* hook, void (Behaviour::*fn)());
  // The behaviours a per-frame hook may be called on: started, enabled, alive and with the hook
  // not found empty; in creation order. One that stops being so leaves after a pass, one that
  // becomes so again goes back in its place, so a pass reads only what can run.
  struct HookList {
    uint8_t bit;
    std::vector<Behaviour*> items;
    std::vector<size_t*> cursors;  // the passes under way over it, innermost last
  };
  static bool Callable(const Behaviour& b, uint8_t bit);
  template <class Call>
  void RunFrameHook(HookList& list, const char* hook, Call call);
  /// A behaviour became started and enabled: into every hook list it may be called from.
  void ListForHooks(Behaviour& b);
  void AwakeAndEnableOne(Behaviour& b);
  bool IsPending(const GameObject& go) const;

  WorldOptions options_;
  FramePhase phase_ = FramePhase::Idle;
  TimeState time_;
  bool quitRequested_ = false;
  bool eofStepping_ = false;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;

  std::unordered_map<uint64_t, std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> creationOrder_;  // live objects in creation order (compacted at flush)
  std::vector<Behaviour*> behaviours_;      // in creation order (compacted at flush)
  std::vector<Behaviour*> unstarted_;       // not yet started, in creation order
  bool startsDue_ = false;                  // a behaviour was enabled since the last start pass
  uint64_t behavioursMade_ = 0;              // creation order of behaviours
  HookList fixedUpdates_{Behaviour::kFixedUpdate, {}, {}}, updates_{Behaviour::kUpdate, {}, {}},
      lateUpdates_{Behaviour::kLateUpdate, {}, {}}, guis_{Behaviour::kOnGUI, {}, {}};
  int hookDepth_ = 0;
  std::vector<std::pair<std::shared_ptr<Lifeline>, Object*>> destroyQueue_;
  std::vector<GameObject*> persistentRoots_;
  int batchDepth_ = 0;
  std::vector<GameObject*> batch_;

  struct SceneEntry {
    std::string name;
    SceneBuildFn build;
  };
  std::vector<SceneEntry> sceneList_;
  std::string pendingScene_;
  std::unique_ptr<Scene> activeOwned_;
  Scene* active_ = nullptr;
  Scene persistentScene_;
  std::unique_ptr<di::Container> project_;
  std::unique_ptr<di::Container> sceneContainer_;

  std::shared_ptr<RoutineTable> routines_;  // routines and delayed calls

  std::map<FramePhase, std::vector<std::function<void()>>> hooks_;
  std::vector<std::function<void(Object&)>> destroyListeners_;
  std::unordered_map<std::type_index, std::unique_ptr<WorldModule>> modules_;
  std::vector<std::type_index> moduleOrder_;
  detail::RunLocalStore runLocals_;
  World* previous_ = nullptr;
};

}  // namespace engine
