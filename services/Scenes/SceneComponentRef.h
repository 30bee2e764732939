#pragma once
#include <type_traits>

#include "di/Container.h"
#include "engine/Object.h"

namespace services::Scenes {

/// A scene component set on an installer as a `Base`, remembering its concrete type so the
/// installer can bind the one instance under both.
template <class Base>
class SceneComponentRef {
 public:
  SceneComponentRef() = default;
  template <class T>
    requires std::is_base_of_v<Base, T>
  SceneComponentRef(T* component)  // NOLINT: set in the scene as a plain assignment
      : ref_(component), bind_(&BindAs<T>) {}

  Base* get() const { return ref_.get(); }
  explicit operator bool() const { return get() != nullptr; }

  /// Binds the component, single, under `Base` and its concrete type; nothing when unset.
  void Bind(di::Container& c) const {
    if (Base* component = ref_.get()) bind_(c, component);
  }

 private:
  template <class T>
  static void BindAs(di::Container& c, Base* component) {
    T* concrete = static_cast<T*>(component);
    if constexpr (std::is_same_v<T, Base>)
      c.Bind<Base>().FromInstance(concrete).AsSingle();
    else
      c.Bind<Base, T>().template To<T>().FromInstance(concrete).AsSingle();
  }

  engine::Ref<Base> ref_;
  void (*bind_)(di::Container&, Base*) = nullptr;
};

}  // namespace services::Scenes
