/*
 * Makes bound services on first request, wires them together and runs their initialise, tick and
 * dispose steps. A lookup finds a binding by contract and id, makes its instance through
 * InstanceOf and casts it to the contract asked for, falling back to the parent container.
 * Initialize and Tick skip bindings that have no instance yet, so ResolveEager has to run before
 * them.
 */
#include "di/Container.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace di {

Container::Container(Container* parent) : parent_(parent) {}

Container::~Container() {
  if (!disposed_) Dispose();
}

void* Container::FindExtra(TypeKey t) const {
  // Newest first, so extras pushed by a nested call hide outer ones of the same type.
  for (auto it = extras_.rbegin(); it != extras_.rend(); ++it)
    if (it->type == t) return it->value.get();
  return nullptr;
}

Binding* Container::FindLocal(TypeKey t, const std::string& id) const {
  // With two bindings of one contract and id, the earlier one answers here, while ResolveAllRaw
  // returns both.
  for (const auto& b : bindings_)
    if (b->id == id)
      for (const auto& c : b->contracts)
        if (c.type == t) return b.get();
  return nullptr;
}

void* Container::CastTo(Binding& b, TypeKey t) {
  // The instance is stored as a pointer to its concrete type; an interface base may sit at another
  // address, so it must go through the contract's caster.
  for (const auto& c : b.contracts)
    if (c.type == t) return c.cast(b.instance);
  return nullptr;
}

void* Container::InstanceOf(Binding& b) {
  if (b.instance) return b.instance;
  // The flag is still set only while construct runs, so this catches a service that needs itself
  // to be constructed. A request made during injection finds the cached instance instead.
  if (b.creating) throw ResolveError("circular construction of " + b.concreteName);
  if (!b.construct) throw ResolveError("binding of " + b.concreteName + " has no source");
  b.creating = true;
  BeginCreate();
  try {
    void* p = b.construct(*this);
    // Cached before its members are injected, so singles may refer to each other.
    b.instance = p;
    b.creating = false;
    // An alias shares an instance that another binding records. A dependency resolved inside
    // construct is listed before its user, and so is destroyed after it.
    if (!b.alias) createdOrder_.push_back(&b);
    if (b.inject && p) b.inject(*this, p);
  } catch (...) {
    b.creating = false;
    EndCreate();
    throw;
  }
  EndCreate();
  return b.instance;
}

void* Container::ResolveRaw(TypeKey t, const std::string& id) {
  if (Binding* b = FindLocal(t, id)) {
    InstanceOf(*b);
    return CastTo(*b, t);
  }
  return parent_ ? parent_->ResolveRaw(t, id) : nullptr;
}

std::vector<void*> Container::ResolveAllRaw(TypeKey t) {
  std::vector<void*> out;
  for (auto& b : bindings_)
    for (const auto& c : b->contracts)
      if (c.type == t) {
        InstanceOf(*b);
        out.push_back(c.cast(b->instance));
      }
  if (parent_)
    for (void* p : parent_->ResolveAllRaw(t)) out.push_back(p);
  return out;
}

void Container::BeginCreate() { engine::World::Current().BeginBatch(); }
void Container::EndCreate() { engine::World::Current().EndBatch(); }

engine::GameObject* Container::NewServiceObject(const std::string& name) {
  auto* go = engine::GameObject::Create(name);
  if (isProject()) engine::DontDestroyOnLoad(go);
  return go;
}

engine::GameObject* Container::InstantiatePrefabRaw(const engine::Template& t, engine::Transform* parent) {
  if (!t) {
    engine::Log::Error("cannot copy an empty template");
    return nullptr;
  }
  BeginCreate();
  engine::GameObject* go = nullptr;
  try {
    go = t.build(parent);
    if (go) {
      go->name += engine::kCloneSuffix;
      if (isProject() && !parent) engine::DontDestroyOnLoad(go);
      InjectGameObject(*go);
    }
  } catch (...) {
    EndCreate();
    throw;
  }
  EndCreate();
  return go;
}

void Container::InjectGameObject(engine::GameObject& go) {
  // The size is read again on each pass, so components that an Inject adds to this object are
  // reached too.
  for (size_t i = 0; i < go.components().size(); ++i) InjectComponent(*go.components()[i]);
  auto children = go.transform().children();
  for (auto* child : children) InjectGameObject(child->gameObject());
}

void Container::InjectComponent(engine::Component& c) {
  if (c.injected_) return;
  // Set before the call, so a component reached again during its own injection is not injected
  // twice.
  c.injected_ = true;
  c.Inject(*this);
}

void Container::ResolveEager() {
  // Bindings made while creating (an installer run from a constructor) are covered too.
  for (size_t i = 0; i < bindings_.size(); ++i) {
    Binding& b = *bindings_[i];
    if (b.eager || b.asInit || b.asTick || b.asDispose) InstanceOf(b);
  }
}

std::vector<Binding*> Container::InitOrder() {
  std::vector<Binding*> order;
  for (auto& b : bindings_)
    if (b->asInit && b->instance) order.push_back(b.get());
  // Stability keeps ties in binding order: A, B, C with orders 0, -10, 0 run as B, A, C.
  std::stable_sort(order.begin(), order.end(),
                   [](const Binding* a, const Binding* b) { return a->executionOrder < b->executionOrder; });
  return order;
}

std::vector<std::string> Container::InitializeOrder() {
  std::vector<std::string> names;
  for (Binding* b : InitOrder()) names.push_back(b->concreteName);
  return names;
}

void Container::Initialize() {
  for (Binding* b : InitOrder()) {
    auto* s = static_cast<IInitializable*>(b->asInit(b->instance));
    try {
      s->Initialize();
    } catch (const std::exception& e) {
      engine::Log::Error("initialise step of " + b->concreteName + " failed: " + e.what());
    }
  }
}

void Container::Tick() {
  for (size_t i = 0; i < bindings_.size(); ++i) {
    Binding& b = *bindings_[i];
    // Lazy services that were never made are skipped, not created. Looping by index lets a Tick
    // add bindings.
    if (!b.asTick || !b.instance) continue;
    try {
      static_cast<ITickable*>(b.asTick(b.instance))->Tick();
    } catch (const std::exception& e) {
      engine::Log::Error("tick of " + b.concreteName + " failed: " + e.what());
    }
  }
}

void Container::Dispose() {
  if (disposed_) return;
  // Set before any step runs, so a step that calls Dispose again returns at once.
  disposed_ = true;
  std::vector<Binding*> order;
  for (auto& b : bindings_)
    if (b->asDispose && b->instance) order.push_back(b.get());
  std::stable_sort(order.begin(), order.end(),
                   [](const Binding* a, const Binding* b) { return a->executionOrder < b->executionOrder; });
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Binding* b = *it;
    try {
      static_cast<IDisposable*>(b->asDispose(b->instance))->Dispose();
    } catch (const std::exception& e) {
      engine::Log::Error("dispose of " + b->concreteName + " failed: " + e.what());
    }
  }
  // Freeing waits until all dispose steps are done, so those steps can still use other services.
  // Bindings without a destroy function only forget their instance, as its owner is elsewhere.
  for (auto it = createdOrder_.rbegin(); it != createdOrder_.rend(); ++it) {
    Binding* b = *it;
    if (b->destroy && b->instance) b->destroy(b->instance);
    b->instance = nullptr;
  }
  createdOrder_.clear();
}

namespace detail {
void ReadResourceAsset(const std::string& path, void (*read)(const nlohmann::json&, void*), void* obj) {
  std::optional<nlohmann::json> j = engine::Resources::LoadJson(path);
  if (!j) throw ResolveError("no resource asset at \"" + path + "\"");
  try {
    read(*j, obj);
  } catch (const std::exception& e) {
    throw ResolveError("resource asset \"" + path + "\" is malformed: " + e.what());
  }
}
}  // namespace detail

}  // namespace di
