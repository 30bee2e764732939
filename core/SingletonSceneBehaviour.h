#pragma once
#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>

#include "core/BaseSceneBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RunLocal.h"

namespace di {
class Container;
}

namespace core {

/// An app-lifetime singleton made on first use, kept across scene loads. Once the first
/// copy is destroyed, `Instance()` gives none for the rest of the run.
template <class T>
class SingletonSceneBehaviour : public BaseSceneBehaviour {
 public:
  static T* Instance() {
    State& s = state();
    if (!s._instance && !s._isDestroyed) {
      engine::GameObject* go = engine::GameObject::Create("~" + TypeName());
      // The creation hook registers the component.
      T* made = go->AddComponent<T>();
      if (!s._instance) s._instance = engine::Ref<T>(made);
    }
    return s._instance.get();
  }

  template <class A>
  static A* GetInstanceAs() {
    return dynamic_cast<A*>(Instance());
  }

  void Inject(di::Container& c) override { _diContainer = &c; }

  void Awake() override {
    State& s = state();
    if (T* current = s._instance.get(); current && current != this) {
      engine::Destroy(&gameObject());
      return;
    }
    s._instance = engine::Ref<T>(static_cast<T*>(this));
    engine::DontDestroyOnLoad(&gameObject());
    OnAwake();
  }

  void OnDestroy() override {
    state()._isDestroyed = true;
    OnReleaseResource();
  }

 protected:
  virtual void OnAwake() {}
  virtual void OnReleaseResource() {}

  /// Not read by this class; kept for subclasses.
  di::Container* _diContainer = nullptr;

 private:
  // Kept by the run, so "destroyed for the rest of the run" ends with the run rather than
  // leaking into the next world.
  struct State {
    engine::Ref<T> _instance;
    bool _isDestroyed = false;
  };
  static State& state() { return *_state; }
  static inline engine::RunLocal<State> _state;

  static std::string TypeName() {
    int status = 0;
    char* plain = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : typeid(T).name();
    std::free(plain);
    // The object is named after the class itself, without its namespace.
    if (size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
  }
};

}  // namespace core
