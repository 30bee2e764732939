// The world's object registry: creation, activation, destroy and the flush.
#include <algorithm>
#include <memory>
#include <unordered_set>

#include "engine/RoutineTable.h"
#include "engine/World.h"

namespace engine {

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
  GameObject* raw = go.get();
  ++detail::g_objectChanges;
  objects_.emplace(raw->GetInstanceID(), std::move(go));
  creationOrder_.push_back(raw);
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
  } else {
    raw->scene_ = &SceneFor(nullptr);
    raw->scene_->roots_.push_back(raw);
  }
  // In a batch the object is only marked and queued, and EndBatch activates it. Outside one no
  // hook runs here; OnComponentAdded wakes each behaviour as it arrives.
  if (batchDepth_ > 0) {
    raw->pendingActivation_ = true;
    batch_.push_back(raw);
  }
  return raw;
}

// Destroyed objects stay in creationOrder_ until Reap, so they are filtered out here.
std::vector<GameObject*> World::AllObjects() const {
  std::vector<GameObject*> out;
  out.reserve(creationOrder_.size());
  for (auto* go : creationOrder_)
    if (go->alive()) out.push_back(go);
  return out;
}

// Only roots carry a scene. A new child leaves its scene's roots and the persistent list; a new
// root joins the active scene, with no check for an existing entry, so the object must have been a
// child before.
void World::OnReparented(GameObject& go, bool becameRoot) {
  ++detail::g_objectChanges;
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
  // Makes a repeated call harmless: without it the root would be listed twice.
  if (root->scene_ == &persistentScene_) return;
  if (root->scene_) std::erase(root->scene_->roots_, root);
  root->scene_ = &persistentScene_;
  persistentScene_.roots_.push_back(root);
  persistentRoots_.push_back(root);
}

// One pending ancestor holds back the whole subtree, so the walk starts at the object itself and
// goes up to the root.
bool World::IsPending(const GameObject& go) const {
  for (const Transform* t = &go.transform_; t; t = t->parent_)
    if (t->owner_->pendingActivation_) return true;
  return false;
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
  // Only the outermost EndBatch activates anything; a call without a matching BeginBatch is
  // ignored.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  auto list = std::move(batch_);
  batch_.clear();
  std::unordered_set<GameObject*> inBatch(list.begin(), list.end());
  // All marks go before the first activation, because ActivateTree stops at a pending object. If P
  // and its child C share a batch, P's walk must reach C, as the loop below skips C.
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
    // Set before the call, so a nested activation from inside Awake cannot run Awake twice.
    b.awoken_ = true;
    CallHook(b, "Awake", &Behaviour::Awake);
  }
  // Checked after Awake, which may have destroyed, disabled or deactivated the behaviour.
  // enabledCalled_ records an OnEnable still owed its OnDisable. A disabled behaviour gets Awake
  // but not OnEnable.
  if (b.alive() && b.enabled_ && !b.enabledCalled_ && go.activeInHierarchy()) {
    b.enabledCalled_ = true;
    startsDue_ = true;
    ListForHooks(b);
    CallHook(b, "OnEnable", &Behaviour::OnEnable);
  }
}

void World::AwakeAndEnable(GameObject& go) {
  // Indexed rather than iterated, since a hook may add components and reallocate the vector. One
  // already woken by OnComponentAdded is passed over through its flags.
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
  // Walks a copy because hooks may add, remove or reparent children.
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
    // OnDisable goes only to behaviours that had OnEnable, while StopRoutines is called for
    // disabled ones too.
    if (b->enabledCalled_) {
      b->enabledCalled_ = false;
      CallHook(*b, "OnDisable", &Behaviour::OnDisable);
    }
    StopRoutines(*b, nullptr);
  }
  // A child that is itself switched off was already inactive in the hierarchy, so its subtree
  // needs no second pass.
  auto children = go.transform_.children_;
  for (auto* c : children)
    if (c->gameObject().activeSelf_) DeactivateTree(c->gameObject());
}

// Only a change of the effective state runs hooks: switching on a child of an inactive parent does
// nothing until the parent is activated. A pending object waits for EndBatch.
void World::OnActiveChanged(GameObject& go, bool wasActiveInHierarchy) {
  ++detail::g_objectChanges;
  bool now = go.activeInHierarchy();
  if (wasActiveInHierarchy && !now) DeactivateTree(go);
  if (!wasActiveInHierarchy && now && !IsPending(go)) ActivateTree(go);
}

void World::OnEnabledChanged(Behaviour& b, bool wasEnabled) {
  (void)wasEnabled;
  // Before Awake or while inactive no hook is due; AwakeAndEnableOne reads enabled_ when the
  // object becomes active.
  if (!b.awoken_ || !b.gameObject().activeInHierarchy()) return;
  if (b.enabled_ && !b.enabledCalled_) {
    b.enabledCalled_ = true;
    startsDue_ = true;
    ListForHooks(b);
    CallHook(b, "OnEnable", &Behaviour::OnEnable);
  } else if (!b.enabled_ && b.enabledCalled_) {
    b.enabledCalled_ = false;
    CallHook(b, "OnDisable", &Behaviour::OnDisable);
  }
}

void World::OnComponentAdded(Component& c) {
  auto* b = dynamic_cast<Behaviour*>(&c);
  if (!b) return;
  // Registered even when inactive. On an active object that is not pending, Awake and OnEnable run
  // before this method returns.
  b->order_ = behavioursMade_++;
  behaviours_.push_back(b);
  unstarted_.push_back(b);
  GameObject& go = c.gameObject();
  if (go.activeInHierarchy() && !IsPending(go)) AwakeAndEnableOne(*b);
}

void World::QueueDestroy(Object* o) {
  if (!o || !o->alive() || o->destroyPending_) return;
  o->destroyPending_ = true;
  // The lifeline is stored beside the pointer so that Flush can tell whether the object is dead
  // without touching it.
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
  // Listeners run before the flags change. The index loop tolerates a listener that adds another.
  for (size_t i = 0; i < destroyListeners_.size(); ++i) destroyListeners_[i](o);
  o.life_->alive = false;
  o.dead_ = true;
  ++detail::g_objectChanges;
}

void World::DestroyComponentNow(Component& c) {
  if (!c.alive()) return;
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    if (b->enabledCalled_) {
      b->enabledCalled_ = false;
      CallHook(*b, "OnDisable", &Behaviour::OnDisable);
    }
    if (b->awoken_) CallHook(*b, "OnDestroy", &Behaviour::OnDestroy);
    routines_->EndOwned(*b);
  }
  // A hook above may have destroyed this component already, in which case it is in the graveyard
  // and must not be forgotten twice.
  if (!c.alive()) return;
  ForgetObject(c);
  auto& comps = c.gameObject_->components_;
  for (auto it = comps.begin(); it != comps.end(); ++it)
    if (it->get() == &c) {
      // Moved rather than freed, because hooks still on the call stack may belong to it; Reap
      // frees it.
      componentGraveyard_.push_back(std::move(*it));
      comps.erase(it);
      break;
    }
}

void World::DestroyNow(GameObject& root) {
  if (!root.alive()) return;
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{&root};
  // Lists parents before children and siblings in order, thanks to the reversed push: a root with
  // children A and B, where A holds A1, gives root, A, A1, B.
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    tree.push_back(g);
    auto& ch = g->transform_.children_;
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  // Marks the whole tree first, so a QueueDestroy from a hook on any of these objects is ignored.
  for (auto* g : tree) g->destroyPending_ = true;
  // Hooks run in two passes, every OnDisable before the first OnDestroy, and this method forgets
  // nothing until both are done.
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
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) routines_->EndOwned(*b);
      if (c->alive()) ForgetObject(*c);
    }
  }
  // Detach the root from wherever it hangs.
  if (Transform* p = root.transform_.parent_) {
    // Only the root is unlinked; its descendants keep their links and go to the graveyard with it.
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
    // The queue is moved out because hooks may queue more while it is walked; the outer loop
    // repeats until nothing new was added.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& [life, o] : queue) {
      // Covers objects that died earlier in the flush: with a parent and then its child queued,
      // destroying the parent also kills the child, and the child's entry is skipped.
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
  // Raw pointers must leave the lists before the graveyards are cleared, since alive() is read
  // through them.
  auto dead = [](Behaviour* b) { return !b->alive(); };
  for (auto* list : {&behaviours_, &unstarted_, &fixedUpdates_.items, &updates_.items, &lateUpdates_.items, &guis_.items})
    std::erase_if(*list, dead);
  std::erase_if(creationOrder_, [](GameObject* g) { return !g->alive(); });
  std::erase_if(batch_, [](GameObject* g) { return !g->alive(); });
  routines_->Compact();
  componentGraveyard_.clear();
  graveyard_.clear();
}

}  // namespace engine
