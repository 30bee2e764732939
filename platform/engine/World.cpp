#include "engine/World.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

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

struct World::InvokeRecord {
  Behaviour* owner;
  std::shared_ptr<Lifeline> life;
  std::string name;
  double due;
  double rate;
  std::function<void()> action;
  bool cancelled = false;
};

namespace {
std::vector<std::function<void()>>& RunResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

bool World::AddRunReset(std::function<void()> reset) {
  RunResets().push_back(std::move(reset));
  return true;
}

World::World(WorldOptions options) : options_(options), routines_(std::make_shared<RoutineTable>()) {
  for (const auto& reset : RunResets()) reset();
  previous_ = g_current;
  g_current = this;
  Settings::Reset();
  MainThread::Clear();
  FrameGate::Attach();
  Random::InitState(options_.seed);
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

// ---------------------------------------------------------------- hooks

void World::CallHook(Behaviour& b, const char* hook, void (Behaviour::*fn)()) {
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
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n && i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (!b->alive() || !b->enabledCalled_) continue;
    if (startedOnly && !b->started_) continue;
    fn(*b);
  }
}

template <class Call>
void World::RunFrameHook(std::vector<Behaviour*>& list, uint8_t bit, const char* hook, Call call) {
  // The list holds, in creation order, the behaviours that may still have this hook; those
  // whose empty default ran (it clears the bit) or that died leave it after the pass. One try
  // region for the whole pass: a throwing hook is logged and the pass goes on after it.
  ++hookDepth_;
  const size_t n = list.size();
  size_t i = 0;
  bool drop = false;
  while (i < n) {
    try {
      for (; i < n; ++i) {
        Behaviour* b = list[i];
        if ((b->hooks_ & bit) && b->started_ && b->enabledCalled_ && !b->dead_) call(*b);
        drop = drop || b->dead_ || !(b->hooks_ & bit);
      }
    } catch (const std::exception& e) {
      Log::Error(std::string(hook) + " of \"" + list[i]->name() + "\" failed: " + e.what());
      ++i;
    }
  }
  // Only the outermost pass edits the list (a hook may run a frame of its own).
  if (--hookDepth_ == 0 && drop)
    std::erase_if(list, [bit](Behaviour* b) { return b->dead_ || !(b->hooks_ & bit); });
}

// ---------------------------------------------------------------- frame

void World::Step() { Step(options_.frameSeconds); }

void World::Step(double dt) {
  World* saved = g_current;
  g_current = this;
  auto& t = time_;
  t.frameCount++;
  t.unscaledDeltaTime = static_cast<float>(dt);
  t.deltaTime = static_cast<float>(std::min(dt, 1.0 / 3.0)) * t.timeScale;
  t.time += t.deltaTime;
  t.unscaledTime += dt;

  phase_ = FramePhase::Dispatch;
  // Work finished off the main thread is handed over here, so it lands at a fixed frame.
  FrameGate::BeginFrame(t.frameCount, t.unscaledTime);
  MainThread::Drain();
  RunHooks(FramePhase::Dispatch);

  phase_ = FramePhase::SceneLoad;
  const bool sceneChanged = !pendingScene_.empty();
  if (sceneChanged) RunSceneLoad();
  RunHooks(FramePhase::SceneLoad);

  phase_ = FramePhase::Start;
  RunStarts();

  phase_ = FramePhase::FixedStep;
  t.fixedAccumulator += t.deltaTime;
  int steps = 0;
  while (t.fixedAccumulator >= t.fixedDeltaTime - 1e-9 && steps < kMaxFixedStepsPerFrame) {
    RunFrameHook(fixedUpdates_, Behaviour::kFixedUpdate, "FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
    RunHooks(FramePhase::FixedStep);
    t.fixedAccumulator -= t.fixedDeltaTime;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) t.fixedAccumulator = std::min<double>(t.fixedAccumulator, t.fixedDeltaTime);

  phase_ = FramePhase::Input;
  RunHooks(FramePhase::Input);

  phase_ = FramePhase::Update;
  RunFrameHook(updates_, Behaviour::kUpdate, "Update", [](Behaviour& b) { b.Update(); });
  project_->Tick();
  if (sceneContainer_) sceneContainer_->Tick();
  RunHooks(FramePhase::Update);

  phase_ = FramePhase::Routines;
  StepRoutines(false);
  RunInvokes();
  RunHooks(FramePhase::Routines);

  phase_ = FramePhase::Tweens;
  RunHooks(FramePhase::Tweens);

  phase_ = FramePhase::LateUpdate;
  RunFrameHook(lateUpdates_, Behaviour::kLateUpdate, "LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
  RunHooks(FramePhase::LateUpdate);

  phase_ = FramePhase::Gui;
  RunHooks(FramePhase::Gui);
  RunFrameHook(guis_, Behaviour::kOnGUI, "OnGUI", [](Behaviour& b) { b.OnGUI(); });
  eofStepping_ = true;
  StepRoutines(true);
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
  double end = time_.unscaledTime + seconds - 1e-9;
  while (time_.unscaledTime < end) Step(std::min(options_.frameSeconds, std::max(end - time_.unscaledTime, 1e-6)));
}

bool World::AdvanceUntil(const std::function<bool()>& pred, double maxSeconds) {
  double end = time_.unscaledTime + maxSeconds;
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
  startsDue_ = false;
  bool any = true;
  while (any) {
    any = false;
    const size_t n = unstarted_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = unstarted_[i];
      if (!b->alive() || b->started_ || !b->enabledCalled_) continue;
      b->started_ = true;
      any = true;
      CallHook(*b, "Start", &Behaviour::Start);
    }
    std::erase_if(unstarted_, [](Behaviour* b) { return b->started_ || !b->alive(); });
  }
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(const std::string& name, SceneBuildFn builder) {
  for (auto& s : sceneList_)
    if (s.name == name) {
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
  pendingScene_ = name;
}

void World::RunSceneLoad() {
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  auto it = std::find_if(sceneList_.begin(), sceneList_.end(), [&](const SceneEntry& s) { return s.name == name; });
  if (it == sceneList_.end()) return;

  sceneUnloading.Raise(name);
  auto roots = active_->roots_;
  for (auto* root : roots)
    if (root->alive()) DestroyNow(*root);
  if (sceneContainer_) sceneContainer_->Dispose();
  Reap();
  sceneContainer_.reset();

  activeOwned_ = std::make_unique<Scene>();
  active_ = activeOwned_.get();
  active_->name_ = name;
  active_->buildIndex_ = static_cast<int>(it - sceneList_.begin());

  BeginBatch();
  SceneBuilder builder(*active_);
  try {
    it->build(builder);
  } catch (const std::exception& e) {
    Log::Error("building scene \"" + name + "\" failed: " + e.what());
  }
  sceneContainer_ = std::make_unique<di::Container>(project_.get());
  active_->container_ = sceneContainer_.get();
  try {
    for (const auto& installer : builder.installers()) installer(*sceneContainer_);
    sceneContainer_->ResolveEager();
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
    try {
      b.OnApplicationPause(paused);
    } catch (const std::exception& e) {
      Log::Error("OnApplicationPause of \"" + b.name() + "\" failed: " + e.what());
    }
  }, false);
  applicationPause.Raise(paused);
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

void World::RequestQuit() { quitRequested_ = true; }

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
  GameObject* raw = go.get();
  ++objectChanges_;
  objects_.emplace(raw->GetInstanceID(), std::move(go));
  creationOrder_.push_back(raw);
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
  } else {
    raw->scene_ = &SceneFor(nullptr);
    raw->scene_->roots_.push_back(raw);
  }
  if (batchDepth_ > 0) {
    raw->pendingActivation_ = true;
    batch_.push_back(raw);
  }
  return raw;
}

std::vector<GameObject*> World::AllObjects() const {
  std::vector<GameObject*> out;
  out.reserve(creationOrder_.size());
  for (auto* go : creationOrder_)
    if (go->alive()) out.push_back(go);
  return out;
}

void World::OnReparented(GameObject& go, bool becameRoot) {
  ++objectChanges_;
  if (!becameRoot) {
    if (go.scene_) std::erase(go.scene_->roots_, &go);
    std::erase(persistentRoots_, &go);
    go.scene_ = nullptr;
  } else {
    go.scene_ = active_;
    active_->roots_.push_back(&go);
  }
}

void World::MarkPersistent(GameObject* go) {
  GameObject* root = &go->transform_.root()->gameObject();
  if (root->scene_ == &persistentScene_) return;
  if (root->scene_) std::erase(root->scene_->roots_, root);
  root->scene_ = &persistentScene_;
  persistentScene_.roots_.push_back(root);
  persistentRoots_.push_back(root);
}

bool World::IsPending(const GameObject& go) const {
  for (const Transform* t = &go.transform_; t; t = t->parent_)
    if (t->owner_->pendingActivation_) return true;
  return false;
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  auto list = std::move(batch_);
  batch_.clear();
  std::unordered_set<GameObject*> inBatch(list.begin(), list.end());
  for (auto* go : list) go->pendingActivation_ = false;
  for (auto* go : list) {
    if (!go->alive()) continue;
    Transform* p = go->transform_.parent_;
    if (p && inBatch.count(&p->gameObject())) continue;  // its parent's tree covers it
    if (go->activeInHierarchy()) ActivateTree(*go);
  }
}

void World::AwakeAndEnableOne(Behaviour& b) {
  GameObject& go = b.gameObject();
  if (!b.awoken_) {
    b.awoken_ = true;
    CallHook(b, "Awake", &Behaviour::Awake);
  }
  if (b.alive() && b.enabled_ && !b.enabledCalled_ && go.activeInHierarchy()) {
    b.enabledCalled_ = true;
    startsDue_ = true;
    CallHook(b, "OnEnable", &Behaviour::OnEnable);
  }
}

void World::AwakeAndEnable(GameObject& go) {
  for (size_t i = 0; i < go.components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(go.components_[i].get());
    if (!b || !b->alive()) continue;
    if (!go.activeInHierarchy()) return;  // a hook turned it off
    AwakeAndEnableOne(*b);
  }
}

void World::ActivateTree(GameObject& go) {
  if (!go.alive() || !go.activeSelf_ || go.pendingActivation_) return;
  AwakeAndEnable(go);
  auto children = go.transform_.children_;
  for (auto* c : children) {
    if (!go.activeInHierarchy()) return;
    ActivateTree(c->gameObject());
  }
}

void World::DeactivateTree(GameObject& go) {
  for (size_t i = 0; i < go.components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(go.components_[i].get());
    if (!b) continue;
    if (b->enabledCalled_) {
      b->enabledCalled_ = false;
      CallHook(*b, "OnDisable", &Behaviour::OnDisable);
    }
    StopRoutines(*b, nullptr);
  }
  auto children = go.transform_.children_;
  for (auto* c : children)
    if (c->gameObject().activeSelf_) DeactivateTree(c->gameObject());
}

void World::OnActiveChanged(GameObject& go, bool wasActiveInHierarchy) {
  ++objectChanges_;
  bool now = go.activeInHierarchy();
  if (wasActiveInHierarchy && !now) DeactivateTree(go);
  if (!wasActiveInHierarchy && now && !IsPending(go)) ActivateTree(go);
}

void World::OnEnabledChanged(Behaviour& b, bool wasEnabled) {
  (void)wasEnabled;
  if (!b.awoken_ || !b.gameObject().activeInHierarchy()) return;
  if (b.enabled_ && !b.enabledCalled_) {
    b.enabledCalled_ = true;
    startsDue_ = true;
    CallHook(b, "OnEnable", &Behaviour::OnEnable);
  } else if (!b.enabled_ && b.enabledCalled_) {
    b.enabledCalled_ = false;
    CallHook(b, "OnDisable", &Behaviour::OnDisable);
  }
}

void World::OnComponentAdded(Component& c) {
  auto* b = dynamic_cast<Behaviour*>(&c);
  if (!b) return;
  behaviours_.push_back(b);
  unstarted_.push_back(b);
  for (auto* list : {&fixedUpdates_, &updates_, &lateUpdates_, &guis_}) list->push_back(b);
  GameObject& go = c.gameObject();
  if (go.activeInHierarchy() && !IsPending(go)) AwakeAndEnableOne(*b);
}

void World::QueueDestroy(Object* o) {
  if (!o || !o->alive() || o->destroyPending_) return;
  o->destroyPending_ = true;
  destroyQueue_.emplace_back(o->lifeline(), o);
}

void World::DestroyImmediate(Object* o) {
  if (!o || !o->alive()) return;
  if (auto* go = dynamic_cast<GameObject*>(o))
    DestroyNow(*go);
  else if (auto* c = dynamic_cast<Component*>(o))
    DestroyComponentNow(*c);
}

void World::ForgetObject(Object& o) {
  for (size_t i = 0; i < destroyListeners_.size(); ++i) destroyListeners_[i](o);
  o.life_->alive = false;
  o.dead_ = true;
  ++objectChanges_;
}

void World::DestroyComponentNow(Component& c) {
  if (!c.alive()) return;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    if (b->enabledCalled_) {
      b->enabledCalled_ = false;
      CallHook(*b, "OnDisable", &Behaviour::OnDisable);
    }
    if (b->awoken_) CallHook(*b, "OnDestroy", &Behaviour::OnDestroy);
    StopRoutines(*b, nullptr);
    CancelInvokes(*b, nullptr);
  }
  if (!c.alive()) return;
  ForgetObject(c);
  auto& comps = c.gameObject_->components_;
  for (auto it = comps.begin(); it != comps.end(); ++it)
    if (it->get() == &c) {
      componentGraveyard_.push_back(std::move(*it));
      comps.erase(it);
      break;
    }
}

void World::DestroyNow(GameObject& root) {
  if (!root.alive()) return;
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    tree.push_back(g);
    auto& ch = g->transform_.children_;
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  for (auto* g : tree) g->destroyPending_ = true;
  for (auto* g : tree)
    for (size_t i = 0; i < g->components_.size(); ++i)
      if (auto* b = dynamic_cast<Behaviour*>(g->components_[i].get()); b && b->enabledCalled_) {
        b->enabledCalled_ = false;
        CallHook(*b, "OnDisable", &Behaviour::OnDisable);
      }
  for (auto* g : tree)
    for (size_t i = 0; i < g->components_.size(); ++i)
      if (auto* b = dynamic_cast<Behaviour*>(g->components_[i].get()); b && b->awoken_ && b->alive())
        CallHook(*b, "OnDestroy", &Behaviour::OnDestroy);
  for (auto* g : tree) {
    for (auto& c : g->components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        StopRoutines(*b, nullptr);
        CancelInvokes(*b, nullptr);
      }
      if (c->alive()) ForgetObject(*c);
    }
  }
  // Detach the root from wherever it hangs.
  if (Transform* p = root.transform_.parent_) {
    std::erase(p->children_, &root.transform_);
    root.transform_.parent_ = nullptr;
  } else {
    if (root.scene_) std::erase(root.scene_->roots_, &root);
    std::erase(persistentRoots_, &root);
  }
  for (auto* g : tree) {
    ForgetObject(*g);
    auto it = objects_.find(g->GetInstanceID());
    if (it != objects_.end()) {
      graveyard_.push_back(std::move(it->second));
      objects_.erase(it);
    }
  }
}

void World::Flush() {
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& [life, o] : queue) {
      if (!life->alive) continue;
      if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyNow(*go);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(*c);
    }
  }
  Reap();
}

void World::Reap() {
  if (graveyard_.empty() && componentGraveyard_.empty()) return;
  auto dead = [](Behaviour* b) { return !b->alive(); };
  for (auto* list : {&behaviours_, &unstarted_, &fixedUpdates_, &updates_, &lateUpdates_, &guis_})
    std::erase_if(*list, dead);
  std::erase_if(creationOrder_, [](GameObject* g) { return !g->alive(); });
  std::erase_if(batch_, [](GameObject* g) { return !g->alive(); });
  routines_->Compact();
  componentGraveyard_.clear();
  graveyard_.clear();
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Behaviour& owner, std::string name, Routine routine) {
  if (!routine.valid()) return {};
  if (!owner.alive() || !owner.gameObject().activeInHierarchy()) {
    Log::Error("routine couldn't be started because \"" + owner.name() + "\" is inactive");
    return {};
  }
  RoutineTable& table = *routines_;
  // Indices, not references: routines started inside the resume append to the records.
  const size_t i = table.Add(std::move(routine), owner, std::move(name));
  RoutineHandle handle = table.HandleOf(i);
  table.records[i].running = true;
  bool done = Routine::Begin(table.records[i].routine.handle());
  table.records[i].running = false;
  if (done || table.records[i].stopped) table.Finish(i);
  return handle;
}

void World::StopRoutine(const RoutineHandle& h) {
  const std::ptrdiff_t i = routines_->Find(h);
  if (i >= 0) routines_->Stop(static_cast<size_t>(i));
}

void World::StopRoutines(Behaviour& owner, const std::string* name) {
  RoutineTable& table = *routines_;
  for (size_t i = 0; i < table.records.size(); ++i) {
    const RoutineState& st = table.records[i];
    if (st.finished || st.stopped || st.owner != &owner || st.ownerLife != owner.lifeline()) continue;
    if (name && st.name != *name) continue;
    table.Stop(i);
  }
}

void World::StepRoutines(bool endOfFrame) {
  // Routines started during the pass are appended and wait for the next one; nothing is
  // compacted until the pass ends, so indices stay put (references may not: the records grow).
  RoutineTable& table = *routines_;
  const size_t n = table.records.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState& st = table.records[i];
    if (st.finished || st.stopped) continue;
    if (!st.ownerLife->alive) {
      table.Finish(i);
      continue;
    }
    st.running = true;
    bool done = Routine::Step(st.routine.handle(), endOfFrame);
    RoutineState& after = table.records[i];
    after.running = false;
    if (done || after.stopped) table.Finish(i);
  }
  table.Compact();
}

size_t World::runningRoutines() const { return routines_->running(); }

// ---------------------------------------------------------------- delayed calls

void World::AddInvoke(Behaviour& owner, std::string name, double delay, double rate, std::function<void()> action) {
  if (!owner.alive()) return;
  auto rec = std::make_unique<InvokeRecord>();
  rec->owner = &owner;
  rec->life = owner.lifeline();
  rec->name = std::move(name);
  rec->due = time_.time + std::max(0.0, delay);
  rec->rate = rate;
  rec->action = std::move(action);
  invokes_.push_back(std::move(rec));
}

void World::CancelInvokes(const Behaviour& owner, const std::string* name) {
  for (auto& r : invokes_)
    if (r->owner == &owner && r->life == owner.lifeline() && (!name || r->name == *name)) r->cancelled = true;
}

bool World::IsInvoking(const Behaviour& owner, const std::string* name) const {
  for (auto& r : invokes_)
    if (!r->cancelled && r->life->alive && r->owner == &owner && r->life == owner.lifeline() &&
        (!name || r->name == *name))
      return true;
  return false;
}

void World::RunInvokes() {
  const size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    InvokeRecord* r = invokes_[i].get();
    if (r->cancelled) continue;
    if (!r->life->alive) {
      r->cancelled = true;
      continue;
    }
    if (time_.time < r->due - 1e-9) continue;
    auto action = r->action;  // the action may cancel its own record
    if (r->rate > 0) {
      r->due += r->rate;
    } else {
      r->cancelled = true;
    }
    try {
      if (action) action();
    } catch (const std::exception& e) {
      Log::Error("delayed call \"" + r->name + "\" failed: " + e.what());
    }
  }
  std::erase_if(invokes_, [](const std::unique_ptr<InvokeRecord>& r) { return r->cancelled; });
}

// ---------------------------------------------------------------- end

void World::TearDown() {
  World* saved = g_current;
  g_current = this;
  quitting.Raise();
  EachBehaviour([this](Behaviour& b) { CallHook(b, "OnApplicationQuit", &Behaviour::OnApplicationQuit); }, false);
  auto roots = active_->roots_;
  for (auto* r : roots)
    if (r->alive()) DestroyNow(*r);
  if (sceneContainer_) sceneContainer_->Dispose();
  Reap();
  sceneContainer_.reset();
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
  invokes_.clear();
  for (auto it = moduleOrder_.rbegin(); it != moduleOrder_.rend(); ++it) modules_.erase(*it);
  PlayerPrefs::Close();
  MainThread::Clear();
  g_current = saved;
}

}  // namespace engine
