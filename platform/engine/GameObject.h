#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectName.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

/// A named object in the scene: a transform, an ordered list of components, an active flag.
class GameObject : public Object {
 public:
  /// Makes a new object in the active scene (under `parent` when given).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  /// First object of that name among all live objects; null when none.
  static GameObject* Find(const std::string& name);
  /// First active object carrying that tag, in creation order; null when none.
  static GameObject* FindWithTag(const std::string& tag);

  ~GameObject() override;

  ObjectName name;
  int layer = 0;
  std::string tag = "Untagged";

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  /// Deactivating disables the components and stops their routines; delayed calls and tweens go on.
  void SetActive(bool active);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && t->alive()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && t->alive()) out.push_back(t);
    return out;
  }
  /// Depth first, this object first; inactive objects only when includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : transform_.children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Scene* scene() const { return scene_; }
  /// True for objects kept across scene loads.
  bool persistent() const;

 private:
  friend class World;
  friend class Transform;
  explicit GameObject(std::string n);
  void Attach(std::unique_ptr<Component> c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto* child : transform_.children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool pendingActivation_ = false;  // made inside a build batch: hooks wait for the batch's end
  Scene* scene_ = nullptr;
};

/// Queues the object (with its children) or component for destruction at the end of this frame.
void Destroy(Object* object);
inline void Destroy(Object& object) { Destroy(&object); }
/// Keeps a root object (and its children) across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
