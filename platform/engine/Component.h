#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace di {
class Container;
}

namespace engine {

class GameObject;
class Transform;
class Collider;

/// Anything attached to a game object.
class Component : public Object {
 public:
  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;

  /// Resolves this component's dependencies from the container. Runs once, after
  /// construction and before the creation hook (scene load, template copy, container creation).
  virtual void Inject(di::Container&) {}
  bool injected() const { return injected_; }

 private:
  friend class World;
  friend class GameObject;
  friend class di::Container;
  GameObject* gameObject_ = nullptr;
  bool injected_ = false;
};

/// A component with the frame hooks, routines and delayed calls.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  /// Turning a behaviour off or on runs its disable or enable hook when its object is active.
  void SetEnabled(bool on);
  /// Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Hooks, in their frame order. All empty by default.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The empty defaults of the per-frame hooks mark the behaviour so the engine stops calling
  // them (most behaviours override one or two). An override should not call these.
  virtual void FixedUpdate() { hooks_ &= static_cast<uint8_t>(~kFixedUpdate); }
  virtual void Update() { hooks_ &= static_cast<uint8_t>(~kUpdate); }
  virtual void LateUpdate() { hooks_ &= static_cast<uint8_t>(~kLateUpdate); }
  virtual void OnGUI() { hooks_ &= static_cast<uint8_t>(~kOnGUI); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(Collider&) {}
  virtual void OnCollisionStay(Collider&) {}
  virtual void OnCollisionExit(Collider&) {}

  /// Runs the routine at once up to its first wait. Fails (empty handle, log line) on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartRoutine(std::string name, Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  /// Stops every routine started under this name.
  void StopRoutine(const std::string& name);
  void StopAllRoutines();

  /// Runs the action after `delay` seconds of game time. A name may be pending many times.
  void Invoke(std::string name, float delay, std::function<void()> action);
  void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> action);
  /// Cancels every pending call of that name on this behaviour.
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

  bool started() const { return started_; }

 private:
  friend class World;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // enable hook ran and no disable since
  bool started_ = false;
  static constexpr uint8_t kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kOnGUI = 8;
  uint8_t hooks_ = kFixedUpdate | kUpdate | kLateUpdate | kOnGUI;
  uint8_t listed_ = 0;  // the hook lists it is on
  uint64_t order_ = 0;  // place in the world's creation order of behaviours
};

/// `dynamic_cast<T*>(c)` for a component looked for on hot paths (every move, touch and look).
/// The cast's answer depends only on the component's most-derived type, so it is worked out once
/// per type and kept: a hit costs a read of the type and a compare.
template <class T>
T* ComponentCast(Component* c) {
  if (!c) return nullptr;
  struct Known {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;  // from the component to its T; kNotT when it is none
  };
  static constexpr std::ptrdiff_t kNotT = PTRDIFF_MIN;
  thread_local std::array<Known, 64> known{};
  const std::type_info* type = &typeid(*c);
  Known& slot = known[(reinterpret_cast<std::uintptr_t>(type) >> 4) % known.size()];
  if (slot.type != type) {
    T* t = dynamic_cast<T*>(c);
    slot = {type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotT};
    return t;
  }
  return slot.offset == kNotT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset);
}

}  // namespace engine
