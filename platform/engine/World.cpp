/*
 * Runs the game: a World sets up the clock, scene and containers, steps frames through a fixed
 * order of phases, swaps scenes and tears everything down. Step makes its world current for the
 * frame and restores the previous one after it. Per-frame hooks run from lists sorted by creation
 * order, which behaviours enter once started and enabled. LoadScene only records a name; the swap
 * waits for a frame's scene phase. Standard exceptions from behaviour hooks are logged, so the
 * rest of the frame still runs.
 */
#include "engine/World.h"

#include <algorithm>
#include <exception>

#include "di/Container.h"
#include "engine/Application.h"
#include "engine/Dispatcher.h"
#include "engine/FrameGate.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/RoutineTable.h"

namespace engine {
namespace {
World* g_current = nullptr;
}

World::World(WorldOptions options) : options_(options), routines_(std::make_shared<RoutineTable>()) {
  // Worlds nest: the destructor makes this one current again, so they must be destroyed in reverse
  // order of creation.
  previous_ = g_current;
  g_current = this;
  Settings::Reset();
  MainThread::Clear();
  FrameGate::Attach();
  Random::InitState(options_.seed);
  // Looks the world up at each call instead of capturing this one, so log times follow whichever
  // world is current.
  Log::SetClock([] {
    World* w = World::CurrentOrNull();
    return w ? w->time().time : 0.0;
  });
  activeOwned_ = std::make_unique<Scene>();
  active_ = activeOwned_.get();
  persistentScene_.name_ = "DontDestroyOnLoad";
  project_ = std::make_unique<di::Container>(nullptr);
}

World::~World() {
  TearDown();
  FrameGate::Detach();
  g_current = previous_;
}

World& World::Current() {
  if (!g_current) throw std::logic_error("no world is running");
  return *g_current;
}

World* World::CurrentOrNull() { return g_current; }

detail::RunLocalStore& detail::CurrentRunLocals() { return World::Current().runLocals_; }

// ---------------------------------------------------------------- hooks

void World::CallHook(Behaviour& b, const char* hook, void (Behaviour::*fn)()) {
  // One failing hook doesn't stop the caller's loop. Only std::exception is caught; anything else
  // thrown passes through.
  try {
    (b.*fn)();
  } catch (const std::exception& e) {
    Log::Error(std::string(hook) + " of \"" + b.name() + "\" failed: " + e.what());
  }
}

void World::RunHooks(FramePhase p) {
  auto it = hooks_.find(p);
  if (it == hooks_.end()) return;
  for (size_t i = 0; i < it->second.size(); ++i) it->second[i]();
}

void World::AddPhaseHook(FramePhase phase, std::function<void()> hook) { hooks_[phase].push_back(std::move(hook)); }

void World::AddDestroyListener(std::function<void(Object&)> listener) {
  destroyListeners_.push_back(std::move(listener));
}

void World::EachBehaviour(const std::function<void(Behaviour&)>& fn, bool startedOnly) {
  // Behaviours added by fn are left out; the second test in the loop covers a list that shrinks
  // meanwhile.
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (!b->alive() || !b->enabledCalled_) continue;
    if (startedOnly && !b->started_) continue;
    fn(*b);
  }
}

bool World::Callable(const Behaviour& b, uint8_t bit) {
  // The bit may be a whole mask: ListForHooks passes hooks_ to ask whether any hook is left to
  // call.
  return (b.hooks_ & bit) && b.started_ && b.enabledCalled_ && !b.dead_;
}

template <class Call>
void World::RunFrameHook(HookList& list, const char* hook, Call call) {
  // In creation order, what could be called when the pass began, and what becomes callable
  // meanwhile ahead of the pass: a behaviour made during the pass waits for the next one. One
  // try region for the whole pass: a throwing hook is logged and the pass goes on after it.
  ++hookDepth_;
  const uint64_t madeBefore = behavioursMade_;
  auto& items = list.items;
  size_t i = 0;
  // The list is sorted by order_, so the first behaviour made after the pass began ends it.
  const auto inPass = [&] { return i < items.size() && items[i]->order_ < madeBefore; };
  // Lets ListForHooks move i when it inserts at or before the current item.
  list.cursors.push_back(&i);
  bool drop = false;
  while (inPass()) {
    try {
      for (; inPass(); ++i) {
        Behaviour* b = items[i];
        if (Callable(*b, list.bit)) call(*b);
        // Tested again after the call, since a hook may disable or destroy its own behaviour.
        drop = drop || !Callable(*b, list.bit);
      }
    } catch (const std::exception& e) {
      Log::Error(std::string(hook) + " of \"" + items[i]->name() + "\" failed: " + e.what());
      // The throw skipped both the test above and the loop's increment. Without the manual step,
      // the same hook would be called again without end.
      drop = true;
      ++i;
    }
  }
  list.cursors.pop_back();
  // Only the outermost pass edits the list (a hook may run a frame of its own).
  if (--hookDepth_ == 0 && drop)
    std::erase_if(items, [bit = list.bit](Behaviour* b) {
      if (Callable(*b, bit)) return false;
      // Clearing the bit lets ListForHooks insert the behaviour again once it is callable.
      b->listed_ &= static_cast<uint8_t>(~bit);
      return true;
    });
}

void World::ListForHooks(Behaviour& b) {
  if (!Callable(b, b.hooks_)) return;
  for (HookList* list : {&fixedUpdates_, &updates_, &lateUpdates_, &guis_}) {
    if (!(b.hooks_ & list->bit) || (b.listed_ & list->bit)) continue;
    b.listed_ |= list->bit;
    auto& items = list->items;
    // A behaviour enabled late gets its creation place: with orders 1, 4 and 7 listed, 5 goes
    // before 7.
    auto at = std::upper_bound(items.begin(), items.end(), b.order_,
                               [](uint64_t order, const Behaviour* other) { return order < other->order_; });
    // With a pass at index 2, an insert at 1 or 2 pushes the current item to 3. The cursor must
    // follow, or that item would be called twice.
    const auto place = static_cast<size_t>(at - items.begin());
    items.insert(at, &b);
    // A pass under way keeps its place: one behind it stays behind it.
    for (size_t* cursor : list->cursors)
      if (place <= *cursor) ++*cursor;
  }
}

// ---------------------------------------------------------------- frame

void World::Step() { Step(options_.frameSeconds); }

void World::Step(double dt) {
  World* saved = g_current;
  g_current = this;
  auto& t = time_;
  t.frameCount++;
  t.unscaledDeltaTime = static_cast<float>(dt);
  // Scaled time takes at most a third of a second per frame before timeScale, so a stall doesn't
  // leap the game forward. With dt 1 and timeScale 2, deltaTime is about 0.667, while unscaledTime
  // still grows by 1.
  t.deltaTime = static_cast<float>(std::min(dt, 1.0 / 3.0)) * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += dt;

  phase_ = FramePhase::Dispatch;
  // Work finished off the main thread is handed over here, so it lands at a fixed frame.
  FrameGate::BeginFrame(t.frameCount, t.unscaledTime);
  MainThread::Drain();
  RunHooks(FramePhase::Dispatch);

  phase_ = FramePhase::SceneLoad;
  // Noted now because RunSceneLoad clears the name, and the flush phase needs to know.
  const bool sceneChanged = !pendingScene_.empty();
  if (sceneChanged) RunSceneLoad();
  RunHooks(FramePhase::SceneLoad);

  phase_ = FramePhase::Start;
  RunStarts();

  phase_ = FramePhase::FixedStep;
  t.fixedAccumulator += t.deltaTime;
  int steps = 0;
  // The 1e-9 allowance keeps rounding from putting off a step that is due. With 1/60 s frames and
  // a 0.02 s step, the first frame only gathers 0.0167; the second reaches 0.0333, runs one step
  // and keeps 0.0133.
  while (t.fixedAccumulator >= t.fixedDeltaTime - 1e-9 && steps < kMaxFixedStepsPerFrame) {
    RunFrameHook(fixedUpdates_, "FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
    RunHooks(FramePhase::FixedStep);
    t.fixedAccumulator -= t.fixedDeltaTime;
    ++steps;
  }
  // At the cap, backlog beyond one step is dropped, so slow frames don't pile up work for later
  // ones. A deltaTime of 0.333 runs 8 steps of 0.02, and the 0.173 left is cut to 0.02.
  if (steps == kMaxFixedStepsPerFrame) t.fixedAccumulator = std::min<double>(t.fixedAccumulator, t.fixedDeltaTime);

  phase_ = FramePhase::Input;
  RunHooks(FramePhase::Input);

  phase_ = FramePhase::Update;
  RunFrameHook(updates_, "Update", [](Behaviour& b) { b.Update(); });
  // Project services tick before the scene's; there is no scene container until the first scene
  // load.
  project_->Tick();
  if (sceneContainer_) sceneContainer_->Tick();
  RunHooks(FramePhase::Update);

  phase_ = FramePhase::Routines;
  routines_->Step(false);
  routines_->RunDue(time_.time);
  RunHooks(FramePhase::Routines);

  phase_ = FramePhase::Tweens;
  RunHooks(FramePhase::Tweens);

  phase_ = FramePhase::LateUpdate;
  RunFrameHook(lateUpdates_, "LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
  RunHooks(FramePhase::LateUpdate);

  phase_ = FramePhase::Gui;
  RunHooks(FramePhase::Gui);
  RunFrameHook(guis_, "OnGUI", [](Behaviour& b) { b.OnGUI(); });
  eofStepping_ = true;
  routines_->Step(true);
  eofStepping_ = false;

  phase_ = FramePhase::Flush;
  Flush();
  // A scene change is a point a child would expect the game to have kept everything.
  if (sceneChanged) PlayerPrefs::FlushNow();
  else PlayerPrefs::FlushIfDirty();
  RunHooks(FramePhase::Flush);

  phase_ = FramePhase::Idle;
  g_current = saved;
}

void World::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void World::Advance(double seconds) {
  // The slack stops rounding from adding an extra frame. The last frame is cut to what remains:
  // 0.04 s at 1/60 s runs two full frames and one of about 0.0067 s.
  double end = time_.unscaledTime + seconds - 1e-9;
  while (time_.unscaledTime < end) Step(std::min(options_.frameSeconds, std::max(end - time_.unscaledTime, 1e-6)));
}

bool World::AdvanceUntil(const std::function<bool()>& pred, double maxSeconds) {
  double end = time_.unscaledTime + maxSeconds;
  // The predicate is tested before the limit, so one that already holds runs no frame. Frames are
  // not shortened here, so the end may overshoot maxSeconds by part of a frame.
  while (!pred()) {
    if (time_.unscaledTime >= end) return false;
    Step();
  }
  return true;
}

void World::RunStarts() {
  // Only behaviours not yet started are looked at, in creation order; those started during
  // the pass (or made by a start hook, appended) are seen by the next round. None can be due
  // unless one was enabled since the last pass.
  if (!startsDue_) return;
  // Cleared before the rounds, so a request raised by a Start hook isn't lost.
  startsDue_ = false;
  bool any = true;
  while (any) {
    any = false;
    const size_t n = unstarted_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = unstarted_[i];
      if (!b->alive() || b->started_ || !b->enabledCalled_) continue;
      // Set before the call: ListForHooks requires it, and a Start that throws or runs a nested
      // frame isn't called a second time.
      b->started_ = true;
      any = true;
      ListForHooks(*b);
      CallHook(*b, "Start", &Behaviour::Start);
    }
    std::erase_if(unstarted_, [](Behaviour* b) { return b->started_ || !b->alive(); });
  }
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(const std::string& name, SceneBuildFn builder) {
  for (auto& s : sceneList_)
    if (s.name == name) {
      // Registering a known name replaces its builder and keeps its build index.
      s.build = std::move(builder);
      return;
    }
  sceneList_.push_back({name, std::move(builder)});
}

bool World::HasScene(const std::string& name) const {
  return std::any_of(sceneList_.begin(), sceneList_.end(), [&](const SceneEntry& s) { return s.name == name; });
}

void World::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("scene \"" + name + "\" is not in the build list");
    return;
  }
  // A later request before the scene phase replaces this one.
  pendingScene_ = name;
}

void World::RunSceneLoad() {
  // Taken out first, so a LoadScene made during this load stands as a new request for the next
  // frame.
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  auto it = std::find_if(sceneList_.begin(), sceneList_.end(), [&](const SceneEntry& s) { return s.name == name; });
  if (it == sceneList_.end()) return;

  sceneUnloading.Raise(name);
  // Copied so that the walk doesn't depend on what destruction does to the scene's own list.
  auto roots = active_->roots_;
  for (auto* root : roots)
    if (root->alive()) DestroyNow(*root);
  // Disposed after the objects are destroyed and freed only after Reap, so their destruction can
  // still reach the container.
  if (sceneContainer_) sceneContainer_->Dispose();
  Reap();
  sceneContainer_.reset();

  activeOwned_ = std::make_unique<Scene>();
  active_ = activeOwned_.get();
  active_->name_ = name;
  active_->buildIndex_ = static_cast<int>(it - sceneList_.begin());

  // Creation hooks wait for EndBatch, so they run with the whole scene built and its objects
  // injected.
  BeginBatch();
  SceneBuilder builder(*active_);
  try {
    it->build(builder);
  } catch (const std::exception& e) {
    // What was built before the throw stays, and the load carries on with it.
    Log::Error("building scene \"" + name + "\" failed: " + e.what());
  }
  sceneContainer_ = std::make_unique<di::Container>(project_.get());
  active_->container_ = sceneContainer_.get();
  try {
    // Every installer runs before eager services are made, so a service can use bindings from a
    // later installer.
    for (const auto& installer : builder.installers()) installer(*sceneContainer_);
    sceneContainer_->ResolveEager();
    // Copied after ResolveEager, so roots that eager services added to the scene are injected too.
    auto sceneRoots = active_->roots_;
    for (auto* root : sceneRoots)
      if (root->alive()) sceneContainer_->InjectGameObject(*root);
  } catch (const std::exception& e) {
    Log::Error("scene \"" + name + "\" container failed: " + e.what());
  }
  EndBatch();
  Log::Trace("scene", "loaded " + name);
  sceneLoaded.Raise(*active_);
  sceneContainer_->Initialize();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto* r : roots_)
    if (r->alive()) out.push_back(r);
  return out;
}

Scene& World::SceneFor(Transform* parent) {
  (void)parent;
  return *active_;
}

// ---------------------------------------------------------------- project container

di::Container& World::projectContainer() { return *project_; }

void World::BuildProjectContainer(const std::function<void(di::Container&)>& installer) {
  // Code run by the installer finds this world through Current(), even if another was current
  // before.
  World* saved = g_current;
  g_current = this;
  BeginBatch();
  try {
    installer(*project_);
    project_->ResolveEager();
  } catch (const std::exception& e) {
    Log::Error(std::string("project container failed: ") + e.what());
  }
  EndBatch();
  project_->Initialize();
  g_current = saved;
}

// ---------------------------------------------------------------- application

void World::SetPaused(bool paused) {
  Log::Trace("app", paused ? "paused" : "resumed");
  EachBehaviour([&](Behaviour& b) {
    // CallHook only takes hooks without arguments, so each call is guarded here instead.
    try {
      b.OnApplicationPause(paused);
    } catch (const std::exception& e) {
      Log::Error("OnApplicationPause of \"" + b.name() + "\" failed: " + e.what());
    }
  }, false);
  applicationPause.Raise(paused);
  // Written at once, since a paused app may be ended before its next frame.
  if (paused) PlayerPrefs::FlushNow();
}

void World::SetFocus(bool focused) {
  EachBehaviour([&](Behaviour& b) {
    try {
      b.OnApplicationFocus(focused);
    } catch (const std::exception& e) {
      Log::Error("OnApplicationFocus of \"" + b.name() + "\" failed: " + e.what());
    }
  }, false);
  applicationFocus.Raise(focused);
}

// Step doesn't read this flag; the loop that drives the frames has to.
void World::RequestQuit() { quitRequested_ = true; }

// ---------------------------------------------------------------- routines and delayed calls

RoutineHandle World::StartRoutine(Behaviour& owner, std::string name, Routine routine) {
  if (!routine.valid()) return {};
  // The object's active state decides, not the behaviour's enabled flag: a disabled behaviour on
  // an active object can start routines.
  if (!owner.alive() || !owner.gameObject().activeInHierarchy()) {
    Log::Error("routine couldn't be started because \"" + owner.name() + "\" is inactive");
    return {};
  }
  return routines_->Start(owner, std::move(name), std::move(routine));
}

void World::StopRoutine(const RoutineHandle& h) { routines_->Stop(h); }

void World::StopRoutines(Behaviour& owner, const std::string* name) { routines_->StopRoutines(owner, name); }

size_t World::runningRoutines() const { return routines_->running(); }

void World::AddInvoke(Behaviour& owner, std::string name, double delay, double rate, std::function<void()> action) {
  if (!owner.alive()) return;
  // Due in scaled time: a delay of 2 at timeScale 0.5 takes 4 unscaled seconds, and at 0 it never
  // comes due. A negative delay counts as 0.
  routines_->AddDelayed(owner, std::move(name), time_.time + std::max(0.0, delay), rate, std::move(action));
}

void World::CancelInvokes(const Behaviour& owner, const std::string* name) { routines_->CancelDelayed(owner, name); }

bool World::IsInvoking(const Behaviour& owner, const std::string* name) const {
  return routines_->IsDelayed(owner, name);
}

// ---------------------------------------------------------------- end

void World::TearDown() {
  World* saved = g_current;
  g_current = this;
  quitting.Raise();
  // Quit hooks come first, while objects, containers and modules all still exist.
  EachBehaviour([this](Behaviour& b) { CallHook(b, "OnApplicationQuit", &Behaviour::OnApplicationQuit); }, false);
  auto roots = active_->roots_;
  for (auto* r : roots)
    if (r->alive()) DestroyNow(*r);
  if (sceneContainer_) sceneContainer_->Dispose();
  Reap();
  sceneContainer_.reset();
  // Disposed here but freed only after the last Reap, as persistent objects may still refer to it
  // while they are destroyed.
  project_->Dispose();
  auto persistent = persistentRoots_;
  for (auto* r : persistent)
    if (r->alive()) DestroyNow(*r);
  // Objects made outside any scene list (should be none) go too.
  for (auto* go : AllObjects())
    if (go->alive() && !go->transform_.parent_) DestroyNow(*go);
  Reap();
  project_.reset();
  routines_->Clear();
  // Newest first: a module that asked for another in its constructor was recorded after it, so
  // what it relies on outlives it.
  for (auto it = moduleOrder_.rbegin(); it != moduleOrder_.rend(); ++it) modules_.erase(*it);
  PlayerPrefs::Close();
  MainThread::Clear();
  // Last: what went before may still read run-local values.
  runLocals_.Clear();
  g_current = saved;
}

}  // namespace engine
