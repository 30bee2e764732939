#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

/// Position, rotation and scale of a game object, and its place in the hierarchy.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; Changed(); }
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; rotationKnown_ = false; Changed(); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; Changed(); }

  /// Worked out once per change of the angles: world-point transforms ask for it at every level.
  Quaternion localRotation() const {
    if (!rotationKnown_) {
      rotation_ = Quaternion::Euler(localEuler_);
      rotationKnown_ = true;
    }
    return rotation_;
  }
  Quaternion rotation() const;
  /// World position through the parent chain.
  Vector3 position() const;
  void SetPosition(Vector3 world);
  /// Product of the scales up the chain (no shear).
  Vector3 lossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* parent() const { return parent_; }
  /// Moves under a new parent (null: to the root), appended as its last child.
  /// With keepWorld the world position, rotation and scale stay where they are.
  void SetParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// Child by name, or a path "a/b" of names; null when absent.
  Transform* Find(const std::string& path) const;
  Transform* root();
  bool IsChildOf(const Transform* other) const;

  /// Counts every change of any transform, parent or active flag, so caches of world-space
  /// shapes can tell cheaply that nothing moved since they were built.
  static uint64_t changes() { return changes_; }
  static void NoteChange() { ++changes_; }

  /// A module that keeps world-space data for some objects (the physics broadphase) watches
  /// their transforms: a change of a watched transform's position, rotation, scale or parent
  /// is reported to the listener, which looks at the watched part of the subtree.
  using WatchListener = void (*)(Transform&);
  static void SetWatchListener(WatchListener fn) { watchListener_ = fn; }
  /// Watches this transform and every parent up the chain (they stay watched).
  void Watch() {
    for (Transform* t = this; t && !t->watched_; t = t->parent_) t->watched_ = true;
  }
  bool watched() const { return watched_; }

 private:
  friend class World;
  void Changed() {
    ++changes_;
    if (watched_ && watchListener_) watchListener_(*this);
  }

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_{1, 1, 1};
  mutable Quaternion rotation_{};
  mutable bool rotationKnown_ = false;
  bool watched_ = false;  // so is every parent: moves here reach the listener
  inline static uint64_t changes_ = 0;
  inline static WatchListener watchListener_ = nullptr;
};

}  // namespace engine
