#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

/// A dynamic bounding-volume tree: each leaf holds a box grown by a margin (its fat box) and
/// a caller's id. A box that moves within its fat box costs nothing; queries visit only the
/// subtrees whose boxes they touch. Everything is kept by index, so the order in which a
/// query meets its leaves depends only on the history of calls, never on addresses.
class AabbTree {
 public:
  static constexpr int kNull = -1;

  /// Adds a leaf for the box; returns the leaf.
  int Insert(Vector3 min, Vector3 max, int id);
  void Remove(int leaf);
  /// Re-inserts the leaf when the box has left its fat box; returns whether it did.
  bool Update(int leaf, Vector3 min, Vector3 max);
  size_t leafCount() const { return leaves_; }

  /// Calls fn(id) for every leaf whose fat box touches [min, max] (touching counts).
  template <class F>
  void QueryBox(Vector3 min, Vector3 max, F&& fn) const {
    Stack stack;
    stack.Push(root_);
    while (!stack.empty()) {
      const int i = stack.Pop();
      if (i == kNull) continue;
      const Node& n = nodes_[static_cast<size_t>(i)];
      if (n.min.x > max.x || min.x > n.max.x || n.min.y > max.y || min.y > n.max.y || n.min.z > max.z ||
          min.z > n.max.z)
        continue;
      if (n.child1 == kNull) {
        fn(n.id);
      } else {
        stack.Push(n.child2);
        stack.Push(n.child1);
      }
    }
  }

  /// Calls fn(id) for every leaf whose fat box, grown by `grow`, the segment o + t d with
  /// 0 <= t <= limit crosses; fn returns the limit to go on with (a nearest-hit query shortens it).
  template <class F>
  void QueryRay(Vector3 o, Vector3 d, float grow, float limit, F&& fn) const {
    Stack stack;
    stack.Push(root_);
    while (!stack.empty()) {
      const int i = stack.Pop();
      if (i == kNull) continue;
      const Node& n = nodes_[static_cast<size_t>(i)];
      if (!Crosses(n, grow, o, d, limit)) continue;
      if (n.child1 == kNull) {
        limit = fn(n.id);
      } else {
        stack.Push(n.child2);
        stack.Push(n.child1);
      }
    }
  }

 private:
  struct Node {
    Vector3 min, max;
    int parent = kNull;
    int child1 = kNull, child2 = kNull;  // both null for a leaf
    int height = 0;                      // 0 for a leaf; -1 while free
    int id = -1;
  };
  // A depth-first stack on the caller's stack; a tree too deep for it spills into the heap.
  struct Stack {
    std::array<int, 128> fixed;
    std::vector<int> spill;
    size_t size = 0;
    void Push(int i) {
      if (size < fixed.size())
        fixed[size] = i;
      else
        spill.push_back(i);
      ++size;
    }
    int Pop() {
      --size;
      if (size < fixed.size()) return fixed[size];
      int i = spill.back();
      spill.pop_back();
      return i;
    }
    bool empty() const { return size == 0; }
  };

  static bool Crosses(const Node& n, float grow, Vector3 o, Vector3 d, float limit) {
    float t0 = 0, t1 = limit;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float lo[3] = {n.min.x - grow, n.min.y - grow, n.min.z - grow};
    const float hi[3] = {n.max.x + grow, n.max.y + grow, n.max.z + grow};
    for (int k = 0; k < 3; ++k) {
      if (std::fabs(ds[k]) < 1e-12f) {
        if (os[k] < lo[k] || os[k] > hi[k]) return false;
        continue;
      }
      const float inv = 1.0f / ds[k];
      float a = (lo[k] - os[k]) * inv, b = (hi[k] - os[k]) * inv;
      if (a > b) std::swap(a, b);
      t0 = a > t0 ? a : t0;
      t1 = b < t1 ? b : t1;
      if (t0 > t1) return false;
    }
    return true;
  }

  int Allocate();
  void Free(int i);
  void InsertLeaf(int leaf);
  void RemoveLeaf(int leaf);
  int Balance(int a);
  void Refit(int i);
  Node& at(int i) { return nodes_[static_cast<size_t>(i)]; }

  std::vector<Node> nodes_;
  std::vector<int> free_;
  int root_ = kNull;
  size_t leaves_ = 0;
};

}  // namespace engine
