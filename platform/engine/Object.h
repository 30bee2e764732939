#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

/// Shared by an object and every handle to it; cleared when the object is destroyed.
struct Lifeline {
  bool alive = true;
};

/// Raised when code uses an empty handle (the engine's missing-reference error).
class MissingReference : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// Base of game objects and components: an instance id and a lifeline for handles.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t GetInstanceID() const { return id_; }
  /// False once the end-of-frame flush has destroyed it.
  bool alive() const { return !dead_; }
  /// True between Destroy() and the flush.
  bool destroyPending() const { return destroyPending_; }
  const std::shared_ptr<Lifeline>& lifeline() const { return life_; }

 private:
  friend class World;
  uint64_t id_;
  std::shared_ptr<Lifeline> life_;
  bool destroyPending_ = false;
  bool dead_ = false;  // mirrors the lifeline without a pointer chase on hot paths
};

/// A handle to a scene object or component that reads as empty once it is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) : life_(p ? p->lifeline() : nullptr), ptr_(p) {}  // NOLINT
  Ref(T& p) : Ref(&p) {}  // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT

  /// The object, or null once it has been destroyed.
  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* p = get();
    if (!p) throw MissingReference("the object behind this handle has been destroyed or was never set");
    return *p;
  }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { life_.reset(); ptr_ = nullptr; }

 private:
  std::shared_ptr<Lifeline> life_;
  T* ptr_ = nullptr;
};

/// True when the pointer is null or its object has been destroyed (the engine's `== null`).
inline bool IsNull(const Object* o) { return o == nullptr || !o->alive(); }

}  // namespace engine
