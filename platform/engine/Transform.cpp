/*
 * Works out world position, rotation and scale on demand by walking the parent chain; only local
 * values are stored. Changes of pose or parent end in Changed(), which bumps the global counter
 * and reports watched transforms. SetParent reads the world pose, relinks both child lists, solves
 * for new local values, then tells the World.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation() : localRotation();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotate, then translate, repeated at each parent. Unrotated at (1,0,0) with scale
  // 2, local (3,0,0) gives (7,0,0).
  Vector3 p = localPosition_ + localRotation() * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes TransformPoint from the root down, so the parents' share comes off first.
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = localRotation().Inverse() * (p - localPosition_);
  // An axis squashed to zero can't be inverted and yields 0 instead of infinity.
  auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-12f ? 0.0f : a / b; };
  return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  Changed();
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

namespace {
Vector3 WorldEuler(const Transform* t) {
  Vector3 e{};
  for (; t; t = t->parent()) e += t->localEulerAngles();
  return e;
}
}  // namespace

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(this)) return;  // would make a cycle
  ++changes_;
  // Must be read before parent_ changes, while the old chain still applies.
  Vector3 worldPos = position();
  Vector3 worldEuler = WorldEuler(this);
  Vector3 worldScale = lossyScale();
  bool wasActive = owner_->activeInHierarchy();

  World* world = World::CurrentOrNull();
  if (parent_) {
    std::erase(parent_->children_, this);
  } else if (world) {
    world->OnReparented(*owner_, false);  // leaves its scene's root list
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else if (world) {
    world->OnReparented(*owner_, true);  // becomes a root of the active scene
  }
  if (keepWorld) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localEuler_ = worldEuler - (parent_ ? WorldEuler(parent_) : Vector3{});
    rotationKnown_ = false;
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // A near-zero parent scale can't be divided out, so the world scale is taken as it is.
    auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  // Keeps the rule that a watched transform has only watched ancestors; otherwise moves of the new
  // parent would go unreported.
  if (watched_ && parent_) parent_->Watch();
  Changed();
  if (world) world->OnActiveChanged(*owner_, wasActive);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  std::erase(v, this);
  // Clamped after the erase, so size() means last: moving a to 2 in a, b, c gives b, c, a.
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::Find(const std::string& path) const {
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (auto* c : children_) {
    // Names may repeat: if one match lacks the rest of the path, the next is tried.
    if (c->owner_->name != head || !c->owner_->alive()) continue;
    if (slash == std::string::npos) return c;
    if (auto* found = c->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// A transform counts as its own child, which SetParent's cycle test allows for.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

}  // namespace engine
