/*
 * Keeps a box in the tree for each registered collider whose shape is not empty, and defers the
 * fitting. Adding a collider or reporting a change only puts its proxy index on a queue, which
 * Sync drains into the tree, so queries see a change only after Sync has run. Moves arrive through
 * one static listener that notifies the colliders on the object and below it.
 */
#include "physics/Broadphase.h"

#include "engine/GameObject.h"
#include "physics/Collider.h"

namespace engine {

Broadphase::Broadphase() { Transform::SetWatchListener(&Broadphase::OnTransformChanged); }

Broadphase::~Broadphase() = default;

int Broadphase::Add(Collider* c) {
  int proxy;
  if (!free_.empty()) {
    proxy = free_.back();
    free_.pop_back();
    proxies_[static_cast<size_t>(proxy)] = Proxy{c};
  } else {
    proxy = static_cast<int>(proxies_.size());
    proxies_.push_back(Proxy{c});
  }
  Queue(proxy);
  return proxy;
}

void Broadphase::Remove(int proxy) {
  Proxy& p = proxies_[static_cast<size_t>(proxy)];
  if (p.leaf != AabbTree::kNull) tree_.Remove(p.leaf);
  p = Proxy{};
  p.queued = true;  // keeps it off the queue until reused; Sync skips freed entries
  free_.push_back(proxy);
}

void Broadphase::Queue(int proxy) {
  Proxy& p = proxies_[static_cast<size_t>(proxy)];
  if (p.queued) return;
  p.queued = true;
  queue_.push_back(proxy);
}

void Broadphase::Sync() {
  for (size_t i = 0; i < queue_.size(); ++i) {
    Proxy& p = proxies_[static_cast<size_t>(queue_[i])];
    if (!p.collider) continue;
    p.queued = false;
    Collider& c = *p.collider;
    // From now on every move above it reaches us.
    c.transform().Watch();
    const Collider::Shape& s = c.shape();
    // An empty shape gives up its leaf but keeps its proxy, so a later Queue can insert it again.
    if (s.empty) {
      if (p.leaf != AabbTree::kNull) tree_.Remove(p.leaf);
      p.leaf = AabbTree::kNull;
    } else if (p.leaf == AabbTree::kNull) {
      p.leaf = tree_.Insert(s.min, s.max, queue_[i]);
    } else {
      tree_.Update(p.leaf, s.min, s.max);
    }
  }
  queue_.clear();
}

void Broadphase::OnTransformChanged(Transform& t) {
  for (const auto& comp : t.gameObject().components())
    if (auto* c = ComponentCast<Collider>(comp.get())) c->NoteMoved();
  // An unwatched child ends the descent, so its whole subtree is skipped.
  for (Transform* child : t.children())
    if (child->watched()) OnTransformChanged(*child);
}

}  // namespace engine
