#include "physics/AabbTree.h"

#include <algorithm>

namespace engine {

namespace {

struct Box {
  Vector3 min, max;
};

Box Union(Vector3 amin, Vector3 amax, Vector3 bmin, Vector3 bmax) {
  return {{std::min(amin.x, bmin.x), std::min(amin.y, bmin.y), std::min(amin.z, bmin.z)},
          {std::max(amax.x, bmax.x), std::max(amax.y, bmax.y), std::max(amax.z, bmax.z)}};
}

// Surface area, the cost of a box in the insertion heuristic. Flat boxes (2D scenes) still
// compare by their faces.
float Area(const Box& b) {
  const Vector3 e = b.max - b.min;
  return e.x * e.y + e.y * e.z + e.z * e.x;
}

// Room to move before a leaf needs re-inserting: a little in absolute terms, more for big shapes.
float Margin(Vector3 min, Vector3 max) {
  const Vector3 e = max - min;
  return 0.1f + 0.05f * std::max({e.x, e.y, e.z});
}

}  // namespace

int AabbTree::Allocate() {
  if (!free_.empty()) {
    int i = free_.back();
    free_.pop_back();
    at(i) = Node{};
    return i;
  }
  nodes_.push_back(Node{});
  return static_cast<int>(nodes_.size() - 1);
}

void AabbTree::Free(int i) {
  at(i).height = -1;
  free_.push_back(i);
}

int AabbTree::Insert(Vector3 min, Vector3 max, int id) {
  const int leaf = Allocate();
  const float m = Margin(min, max);
  Node& n = at(leaf);
  n.min = min - Vector3{m, m, m};
  n.max = max + Vector3{m, m, m};
  n.id = id;
  InsertLeaf(leaf);
  ++leaves_;
  return leaf;
}

void AabbTree::Remove(int leaf) {
  RemoveLeaf(leaf);
  Free(leaf);
  --leaves_;
}

bool AabbTree::Update(int leaf, Vector3 min, Vector3 max) {
  Node& n = at(leaf);
  if (n.min.x <= min.x && n.min.y <= min.y && n.min.z <= min.z && max.x <= n.max.x && max.y <= n.max.y &&
      max.z <= n.max.z) {
    // Still inside; a box that shrank a lot gets a tighter fit so queries stay sharp.
    const Vector3 fat = n.max - n.min, now = max - min;
    const float m = Margin(min, max) * 4;
    if (fat.x - now.x <= m && fat.y - now.y <= m && fat.z - now.z <= m) return false;
  }
  RemoveLeaf(leaf);
  const float m = Margin(min, max);
  Node& again = at(leaf);
  again.min = min - Vector3{m, m, m};
  again.max = max + Vector3{m, m, m};
  InsertLeaf(leaf);
  return true;
}

void AabbTree::Refit(int i) {
  Node& n = at(i);
  const Node& a = at(n.child1);
  const Node& b = at(n.child2);
  n.height = 1 + std::max(a.height, b.height);
  Box u = Union(a.min, a.max, b.min, b.max);
  n.min = u.min;
  n.max = u.max;
}

void AabbTree::InsertLeaf(int leaf) {
  if (root_ == kNull) {
    root_ = leaf;
    at(leaf).parent = kNull;
    return;
  }
  // Walk down to the sibling that grows the tree's total area least.
  const Box box{at(leaf).min, at(leaf).max};
  int index = root_;
  while (at(index).child1 != kNull) {
    const Node& n = at(index);
    const float area = Area({n.min, n.max});
    const float combined = Area(Union(n.min, n.max, box.min, box.max));
    const float cost = 2 * combined;
    const float inherit = 2 * (combined - area);
    auto childCost = [&](int c) {
      const Node& k = at(c);
      const float grown = Area(Union(k.min, k.max, box.min, box.max));
      return (k.child1 == kNull ? grown : grown - Area({k.min, k.max})) + inherit;
    };
    const float cost1 = childCost(n.child1), cost2 = childCost(n.child2);
    if (cost < cost1 && cost < cost2) break;
    index = cost1 <= cost2 ? n.child1 : n.child2;
  }
  const int sibling = index;
  const int oldParent = at(sibling).parent;
  const int parent = Allocate();  // may move nodes_: indices only from here
  {
    Node& p = at(parent);
    const Node& s = at(sibling);
    p.parent = oldParent;
    Box u = Union(box.min, box.max, s.min, s.max);
    p.min = u.min;
    p.max = u.max;
    p.height = s.height + 1;
    p.child1 = sibling;
    p.child2 = leaf;
  }
  if (oldParent != kNull) {
    Node& op = at(oldParent);
    (op.child1 == sibling ? op.child1 : op.child2) = parent;
  } else {
    root_ = parent;
  }
  at(sibling).parent = parent;
  at(leaf).parent = parent;
  for (int i = at(leaf).parent; i != kNull; i = at(i).parent) {
    i = Balance(i);
    Refit(i);
  }
}

void AabbTree::RemoveLeaf(int leaf) {
  if (leaf == root_) {
    root_ = kNull;
    return;
  }
  const int parent = at(leaf).parent;
  const int grand = at(parent).parent;
  const int sibling = at(parent).child1 == leaf ? at(parent).child2 : at(parent).child1;
  if (grand != kNull) {
    Node& g = at(grand);
    (g.child1 == parent ? g.child1 : g.child2) = sibling;
    at(sibling).parent = grand;
    Free(parent);
    for (int i = grand; i != kNull; i = at(i).parent) {
      i = Balance(i);
      Refit(i);
    }
  } else {
    root_ = sibling;
    at(sibling).parent = kNull;
    Free(parent);
  }
  at(leaf).parent = kNull;
}

// Lifts a child one level when the two sides of `ia` differ in height by more than one;
// returns the node now at ia's place.
int AabbTree::Balance(int ia) {
  if (at(ia).child1 == kNull || at(ia).height < 2) return ia;
  const int ib = at(ia).child1, ic = at(ia).child2;
  const int balance = at(ic).height - at(ib).height;
  if (balance > 1) {
    // C goes up; A keeps B and the lower of C's children.
    const int iF = at(ic).child1, iG = at(ic).child2;
    at(ic).child1 = ia;
    at(ic).parent = at(ia).parent;
    at(ia).parent = ic;
    if (int p = at(ic).parent; p != kNull)
      (at(p).child1 == ia ? at(p).child1 : at(p).child2) = ic;
    else
      root_ = ic;
    const bool fHigher = at(iF).height > at(iG).height;
    const int up = fHigher ? iF : iG, down = fHigher ? iG : iF;
    at(ic).child2 = up;
    at(ia).child2 = down;
    at(down).parent = ia;
    Refit(ia);
    Refit(ic);
    return ic;
  }
  if (balance < -1) {
    // B goes up; A keeps C and the lower of B's children.
    const int iD = at(ib).child1, iE = at(ib).child2;
    at(ib).child1 = ia;
    at(ib).parent = at(ia).parent;
    at(ia).parent = ib;
    if (int p = at(ib).parent; p != kNull)
      (at(p).child1 == ia ? at(p).child1 : at(p).child2) = ib;
    else
      root_ = ib;
    const bool dHigher = at(iD).height > at(iE).height;
    const int up = dHigher ? iD : iE, down = dHigher ? iE : iD;
    at(ib).child2 = up;
    at(ia).child1 = down;
    at(down).parent = ia;
    Refit(ia);
    Refit(ib);
    return ib;
  }
  return ia;
}

}  // namespace engine
