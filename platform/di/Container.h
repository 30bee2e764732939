#pragma once
#include <functional>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "di/Lifecycle.h"
#include "engine/GameObject.h"
#include "engine/Template.h"

namespace di {

using TypeKey = const void*;
template <class T>
TypeKey KeyOf() {
  static const char k = 0;
  return &k;
}

class ResolveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Turns an enum value into a binding identifier.
template <class E>
  requires std::is_enum_v<E>
std::string IdOf(E e) {
  return "#" + std::to_string(static_cast<long long>(e));
}

namespace detail {
template <class T, class = void>
struct InterfacesOf {
  using type = Interfaces<>;
};
template <class T>
struct InterfacesOf<T, std::void_t<typename T::Interfaces>> {
  using type = typename T::Interfaces;
};
template <class T>
concept HasInject = requires(T& t, class Container& c) { t.Inject(c); };
}  // namespace detail

class Container;

/// One binding: the contracts it answers, how its instance is made, its lifecycle part.
struct Binding {
  using Caster = void* (*)(void*);
  struct Contract {
    TypeKey type;
    Caster cast;
  };
  std::vector<Contract> contracts;
  std::string id;
  std::string concreteName;
  std::function<void*(Container&)> construct;  // makes the instance (not yet injected)
  std::function<void(Container&, void*)> inject;
  std::function<void(void*)> destroy;          // set when the container owns the instance
  bool eager = false;
  int executionOrder = 0;
  size_t index = 0;
  void* instance = nullptr;
  bool creating = false;
  Caster asInit = nullptr, asTick = nullptr, asDispose = nullptr;
  bool alias = false;
};

/// The fluent side of a binding whose concrete type is known.
template <class T>
class BindingBuilder {
 public:
  BindingBuilder(Container& c, Binding& b) : c_(&c), b_(&b) {}
  /// After `Bind<C>()`: the concrete type that answers C.
  template <class U>
  BindingBuilder<U> To();
  BindingBuilder& WithId(std::string id);
  template <class E>
    requires std::is_enum_v<E>
  BindingBuilder& WithId(E e) { return WithId(IdOf(e)); }
  /// One instance per container (the only scope this game uses; it is the default).
  BindingBuilder& AsSingle() { return *this; }
  /// Made when the container is built, after all bindings.
  BindingBuilder& NonLazy() { b_->eager = true; return *this; }
  BindingBuilder& WithExecutionOrder(int order) { b_->executionOrder = order; return *this; }
  /// Made with its constructor, then injected (the default).
  BindingBuilder& FromNew();
  /// Made with its constructor and never injected.
  BindingBuilder& FromNewWithoutInjection();
  /// An instance the caller keeps alive.
  BindingBuilder& FromInstance(T* instance);
  /// A new component on a new object (kept across loads when the container is the project's).
  BindingBuilder& FromNewComponentOnNewGameObject(std::string objectName = {});
  /// The component found in a copy of the template.
  BindingBuilder& FromComponentInNewPrefab(const engine::Template& t);
  /// The component found in a copy of the template registered under the resource path.
  BindingBuilder& FromComponentInNewPrefabResource(std::string path);
  /// A copy of a JSON resource asset read into T, then injected.
  BindingBuilder& FromResource(std::string path);
  /// Whatever another binding (of type U, with an identifier) resolves to.
  template <class U>
  BindingBuilder& FromResolve(std::string id = {});
  /// Made by a function; the container injects and owns nothing.
  BindingBuilder& FromMethod(std::function<T*(Container&)> make);

 private:
  Container* c_;
  Binding* b_;
};

/// The dependency-injection container: a project container for the whole run, and a scene
/// container per scene whose lookups fall back to it.
class Container {
 public:
  explicit Container(Container* parent = nullptr);
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  Container* parent() const { return parent_; }
  bool isProject() const { return parent_ == nullptr; }

  // ---- bindings ----
  /// The contracts listed; the concrete type comes from To<T>(), or is the single contract itself.
  template <class... Cs>
  class ContractBinder {
   public:
    explicit ContractBinder(Container& c) : c_(&c) {}
    template <class T>
    BindingBuilder<T> To() {
      static_assert((std::is_base_of_v<Cs, T> && ...));
      Binding& b = c_->NewBinding<T>();
      (c_->AddContract<Cs, T>(b), ...);
      return Container::DefaultSource(BindingBuilder<T>(*c_, b));
    }

   private:
    Container* c_;
  };

  template <class C>
  BindingBuilder<C> Bind() {
    Binding& b = NewBinding<C>();
    AddContract<C, C>(b);
    return DefaultSource(BindingBuilder<C>(*this, b));
  }
  template <class C1, class C2, class... Cs>
  ContractBinder<C1, C2, Cs...> Bind() {
    return ContractBinder<C1, C2, Cs...>(*this);
  }
  /// Every interface T declares, not T itself.
  template <class T>
  BindingBuilder<T> BindInterfacesTo() {
    Binding& b = NewBinding<T>();
    AddInterfaces<T>(b, typename detail::InterfacesOf<T>::type{});
    return DefaultSource(BindingBuilder<T>(*this, b));
  }
  /// T itself and every interface it declares.
  template <class T>
  BindingBuilder<T> BindInterfacesAndSelfTo() {
    Binding& b = NewBinding<T>();
    AddContract<T, T>(b);
    AddInterfaces<T>(b, typename detail::InterfacesOf<T>::type{});
    return DefaultSource(BindingBuilder<T>(*this, b));
  }
  /// An instance the caller owns, under its own type.
  template <class T>
  BindingBuilder<T> BindInstance(T* instance) {
    return Bind<T>().FromInstance(instance);
  }

  template <class C>
  bool HasBinding(const std::string& id = {}) const {
    return FindLocal(KeyOf<C>(), id) != nullptr || (parent_ && parent_->HasBinding<C>(id));
  }

  // ---- resolution ----
  /// The instance bound under C (made on first use); throws ResolveError when none is bound.
  template <class C>
  C& Resolve(const std::string& id = {}) {
    if (C* p = TryResolve<C>(id)) return *p;
    throw ResolveError(std::string("nothing bound for ") + typeid(C).name() + (id.empty() ? "" : " id \"" + id + "\""));
  }
  template <class C, class E>
    requires std::is_enum_v<E>
  C& Resolve(E id) { return Resolve<C>(IdOf(id)); }
  /// Null when nothing is bound (optional injection).
  template <class C>
  C* TryResolve(const std::string& id = {}) {
    if constexpr (std::is_same_v<C, Container>) {
      return this;
    } else {
      if (id.empty())
        if (void* extra = FindExtra(KeyOf<C>())) return static_cast<C*>(extra);
      return static_cast<C*>(ResolveRaw(KeyOf<C>(), id));
    }
  }
  template <class C, class E>
    requires std::is_enum_v<E>
  C* TryResolve(E id) { return TryResolve<C>(IdOf(id)); }
  /// Every instance bound under C here and in the parent (parent's last).
  template <class C>
  std::vector<C*> ResolveAll() {
    std::vector<C*> out;
    for (void* p : ResolveAllRaw(KeyOf<C>())) out.push_back(static_cast<C*>(p));
    return out;
  }

  // ---- creation from code ----
  /// A new T, injected by this container with the extra arguments matched by type. The caller owns it.
  template <class T, class... Extras>
  std::unique_ptr<T> Instantiate(Extras&&... extras) {
    auto obj = std::make_unique<T>();
    InjectWith(*obj, std::forward<Extras>(extras)...);
    return obj;
  }
  /// Injects an existing object (a plain object or a component) with extra arguments.
  template <class T, class... Extras>
  void InjectWith(T& obj, Extras&&... extras) {
    ExtrasScope scope(*this);
    (PushExtra(std::forward<Extras>(extras)), ...);
    InjectObject(obj);
  }
  /// A copy of the template under the parent, every component injected, then its hooks run.
  template <class... Extras>
  engine::GameObject* InstantiatePrefab(const engine::Template& t, engine::Transform* parent, Extras&&... extras) {
    ExtrasScope scope(*this);
    (PushExtra(std::forward<Extras>(extras)), ...);
    return InstantiatePrefabRaw(t, parent);
  }
  template <class T, class... Extras>
  T* InstantiatePrefabForComponent(const engine::Template& t, engine::Transform* parent, Extras&&... extras) {
    engine::GameObject* go = InstantiatePrefab(t, parent, std::forward<Extras>(extras)...);
    return go ? go->GetComponentInChildren<T>(true) : nullptr;
  }
  /// Injects every component of the object and its children that is not injected yet.
  void InjectGameObject(engine::GameObject& go);
  /// Injects one component once.
  void InjectComponent(engine::Component& c);

  // ---- lifecycle ----
  /// Makes every eager service (marked, or bound under initialise, tick or dispose), in binding order.
  void ResolveEager();
  /// Runs the initialise steps in ascending execution order, ties in binding order.
  void Initialize();
  void Tick();
  /// The concrete types whose initialise steps run, in the order they run (for diagnostics and tests).
  std::vector<std::string> InitializeOrder();
  /// Dispose steps (reverse initialise order), then frees what the container made.
  void Dispose();
  bool disposed() const { return disposed_; }

  // used by BindingBuilder
  template <class C, class T>
  void AddContract(Binding& b) {
    static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
    Binding::Caster cast = [](void* p) -> void* { return static_cast<C*>(static_cast<T*>(p)); };
    b.contracts.push_back({KeyOf<C>(), cast});
    if constexpr (std::is_same_v<C, IInitializable>) b.asInit = cast;
    if constexpr (std::is_same_v<C, ITickable>) b.asTick = cast;
    if constexpr (std::is_same_v<C, IDisposable>) b.asDispose = cast;
  }
  template <class T>
  void InjectObject(T& obj) {
    if constexpr (std::is_base_of_v<engine::Component, T>) {
      InjectComponent(obj);
    } else if constexpr (detail::HasInject<T>) {
      obj.Inject(*this);
    }
  }
  engine::GameObject* NewServiceObject(const std::string& name);
  engine::GameObject* InstantiatePrefabRaw(const engine::Template& t, engine::Transform* parent);
  void BeginCreate();
  void EndCreate();

 private:
  template <class T>
  friend class BindingBuilder;

  template <class T>
  Binding& NewBinding() {
    auto b = std::make_unique<Binding>();
    b->concreteName = typeid(T).name();
    b->index = bindings_.size();
    bindings_.push_back(std::move(b));
    return *bindings_.back();
  }
  template <class T>
  static BindingBuilder<T> DefaultSource(BindingBuilder<T> b) {
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) b.FromNew();
    return b;
  }
  template <class T, class... Is>
  void AddInterfaces(Binding& b, Interfaces<Is...>) {
    (AddContract<Is, T>(b), ...);
  }

  struct Extra {
    TypeKey type;
    std::shared_ptr<void> value;
  };
  struct ExtrasScope {
    explicit ExtrasScope(Container& c) : c_(c), mark_(c.extras_.size()) {}
    ~ExtrasScope() { c_.extras_.resize(mark_); }
    Container& c_;
    size_t mark_;
  };
  template <class E>
  void PushExtra(E&& e) {
    using V = std::decay_t<E>;
    if constexpr (std::is_pointer_v<V>) {
      using P = std::remove_pointer_t<V>;
      extras_.push_back({KeyOf<std::remove_cv_t<P>>(), std::shared_ptr<void>(const_cast<std::remove_cv_t<P>*>(e), [](void*) {})});
    } else {
      extras_.push_back({KeyOf<V>(), std::make_shared<V>(std::forward<E>(e))});
    }
  }
  void* FindExtra(TypeKey t) const;
  Binding* FindLocal(TypeKey t, const std::string& id) const;
  void* ResolveRaw(TypeKey t, const std::string& id);
  std::vector<void*> ResolveAllRaw(TypeKey t);
  void* InstanceOf(Binding& b);
  void* CastTo(Binding& b, TypeKey t);
  std::vector<Binding*> InitOrder();

  Container* parent_;
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::vector<Extra> extras_;
  std::vector<Binding*> createdOrder_;
  bool disposed_ = false;
};

// ---- BindingBuilder ----

template <class T>
template <class U>
BindingBuilder<U> BindingBuilder<T>::To() {
  static_assert(std::is_base_of_v<T, U>);
  b_->contracts.clear();
  b_->asInit = b_->asTick = b_->asDispose = nullptr;
  c_->template AddContract<T, U>(*b_);
  b_->concreteName = typeid(U).name();
  return Container::DefaultSource(BindingBuilder<U>(*c_, *b_));
}

template <class T>
BindingBuilder<T>& BindingBuilder<T>::WithId(std::string id) {
  b_->id = std::move(id);
  return *this;
}

template <class T>
BindingBuilder<T>& BindingBuilder<T>::FromNew() {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
    static_assert(!sizeof(T*), "an abstract or non-default-constructible type needs another source");
  } else if constexpr (std::is_base_of_v<engine::Component, T>) {
    return FromNewComponentOnNewGameObject();
  } else {
    b_->construct = [](Container&) -> void* { return new T(); };
    b_->inject = [](Container& c, void* p) { c.InjectObject(*static_cast<T*>(p)); };
    b_->destroy = [](void* p) { delete static_cast<T*>(p); };
  }
  return *this;
}

template <class T>
BindingBuilder<T>& BindingBuilder<T>::FromNewWithoutInjection() {
  FromNew();
  b_->inject = nullptr;
  return *this;
}

template <class T>
BindingBuilder<T>& BindingBuilder<T>::FromInstance(T* instance) {
  b_->construct = [instance](Container&) -> void* { return instance; };
  b_->inject = nullptr;  // the owner of a given instance injects it (scene objects are injected at load)
  b_->destroy = nullptr;
  return *this;
}

template <class T>
BindingBuilder<T>& BindingBuilder<T>::FromNewComponentOnNewGameObject(std::string objectName) {
  if constexpr (std::is_base_of_v<engine::Component, T> && std::is_default_constructible_v<T>) {
    std::string name = objectName;
    b_->construct = [name](Container& c) -> void* {
      engine::GameObject* go = c.NewServiceObject(name.empty() ? std::string(typeid(T).name()) : name);
      return go->AddComponent<T>();
    };
    b_->inject = [](Container& c, void* p) { c.InjectComponent(*static_cast<T*>(p)); };
    b_->destroy = nullptr;  // owned by its object
  } else {
    static_assert(!sizeof(T*), "only components live on game objects");
  }
  return *this;
}

template <class T>
BindingBuilder<T>& BindingBuilder<T>::FromComponentInNewPrefab(const engine::Template& t) {
  engine::Template copy = t;
  b_->construct = [copy](Container& c) -> void* {
    engine::GameObject* go = c.InstantiatePrefabRaw(copy, nullptr);
    T* comp = go ? go->GetComponentInChildren<T>(true) : nullptr;
    if (!comp) throw ResolveError("template \"" + copy.name + "\" has no " + typeid(T).name());
    return comp;
  };
  b_->inject = nullptr;  // the copy was injected as it was made
  b_->destroy = nullptr;
  return *this;
}

template <class T>
BindingBuilder<T>& BindingBuilder<T>::FromComponentInNewPrefabResource(std::string path) {
  b_->construct = [path](Container& c) -> void* {
    const engine::Template* t = engine::Templates::Find(path);
    if (!t) throw ResolveError("no template at \"" + path + "\"");
    engine::GameObject* go = c.InstantiatePrefabRaw(*t, nullptr);
    T* comp = go ? go->GetComponentInChildren<T>(true) : nullptr;
    if (!comp) throw ResolveError("template \"" + path + "\" has no " + typeid(T).name());
    return comp;
  };
  b_->inject = nullptr;
  b_->destroy = nullptr;
  return *this;
}

namespace detail {
/// Reads a JSON resource asset into `obj` through `read`; a missing, unreadable or malformed
/// asset is a ResolveError. Kept out of line so that this header needs only the JSON declarations.
void ReadResourceAsset(const std::string& path, void (*read)(const nlohmann::json&, void*), void* obj);
}  // namespace detail

template <class T>
BindingBuilder<T>& BindingBuilder<T>::FromResource(std::string path) {
  b_->construct = [path](Container&) -> void* {
    auto obj = std::make_unique<T>();
    detail::ReadResourceAsset(
        path, [](const nlohmann::json& j, void* p) { from_json(j, *static_cast<T*>(p)); }, obj.get());
    return obj.release();
  };
  b_->inject = [](Container& c, void* p) { c.InjectObject(*static_cast<T*>(p)); };
  b_->destroy = [](void* p) { delete static_cast<T*>(p); };
  return *this;
}

template <class T>
template <class U>
BindingBuilder<T>& BindingBuilder<T>::FromResolve(std::string id) {
  static_assert(std::is_base_of_v<T, U> || std::is_same_v<T, U>);
  b_->construct = [id](Container& c) -> void* { return static_cast<T*>(&c.Resolve<U>(id)); };
  b_->inject = nullptr;
  b_->destroy = nullptr;
  b_->alias = true;
  return *this;
}

template <class T>
BindingBuilder<T>& BindingBuilder<T>::FromMethod(std::function<T*(Container&)> make) {
  b_->construct = [make](Container& c) -> void* { return make(c); };
  b_->inject = nullptr;
  b_->destroy = nullptr;
  return *this;
}

}  // namespace di
