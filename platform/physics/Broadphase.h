#pragma once
#include <vector>

#include "physics/AabbTree.h"

namespace engine {

class Collider;
class Transform;

/// One world's colliders in an AABB tree, so a query visits only the colliders near it.
/// A collider's box follows its shape whether or not it takes part in queries now (the
/// queries filter on that), so an object that comes back is found where it stands. Changes
/// reach it by notice: transforms above a collider report their moves, colliders their
/// shape edits; the queued colliders are refitted at the next query.
class Broadphase {
 public:
  Broadphase();
  ~Broadphase();
  Broadphase(const Broadphase&) = delete;
  Broadphase& operator=(const Broadphase&) = delete;

  /// Registers a collider; returns its proxy. It is fitted at the next Sync.
  int Add(Collider* c);
  void Remove(int proxy);
  /// The collider's shape may have changed: refit it at the next Sync.
  void Queue(int proxy);
  /// Refits every queued collider.
  void Sync();

  /// Colliders whose boxes may touch [min, max], in tree order.
  template <class F>
  void QueryBox(Vector3 min, Vector3 max, F&& fn) const {
    tree_.QueryBox(min, max, [&](int proxy) { fn(*proxies_[static_cast<size_t>(proxy)].collider); });
  }
  /// Colliders whose boxes, grown by `grow`, the segment may cross; fn returns the limit to go on with.
  template <class F>
  void QueryRay(Vector3 o, Vector3 d, float grow, float limit, F&& fn) const {
    tree_.QueryRay(o, d, grow, limit, [&](int proxy) { return fn(*proxies_[static_cast<size_t>(proxy)].collider); });
  }
  /// Every registered collider, in no meaningful order (null where freed).
  template <class F>
  void ForEach(F&& fn) const {
    for (const Proxy& p : proxies_)
      if (p.collider) fn(*p.collider);
  }

  /// Reports a change of a transform whose subtree holds colliders.
  static void OnTransformChanged(Transform& t);

 private:
  struct Proxy {
    Collider* collider = nullptr;
    int leaf = AabbTree::kNull;
    bool queued = false;
  };
  std::vector<Proxy> proxies_;
  std::vector<int> free_;
  std::vector<int> queue_;
  AabbTree tree_;
};

}  // namespace engine
