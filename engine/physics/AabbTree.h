#pragma once
// The broadphase: a dynamic bounding-volume tree over axis-aligned boxes. Leaves carry a caller's
// number; inner nodes hold the union of their two children. A leaf goes where it grows the tree's
// total surface least, and rotations keep the two sides of every node within one level of height,
// so box and ray queries visit what is near them, not the whole tree. Moving leaves keep a grown
// box and are only re-inserted once they leave it. A leaf may belong to a group (the colliders of
// one body); a node knows the group all its leaves share, so a query can pass over a whole subtree
// of its own group without visiting its leaves.
#include <cassert>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Aabb.h"

namespace iw {

class AabbTree {
 public:
  static constexpr int kNone = -1;

  // Adds a leaf holding `box` grown by `margin`; returns the leaf's id.
  int insert(const Aabb& box, int user, float margin = 0.0f, int group = kNone);
  void setGroup(int leaf, int group);
  void remove(int leaf);
  // Gives the leaf `box` grown by `margin`, and stretched by `ahead` on the side it points to,
  // unless its stored box still holds `box`; returns whether the leaf was re-inserted.
  bool update(int leaf, const Aabb& box, float margin, Vector3 ahead = Vector3{0.0f});

  const Aabb& box(int leaf) const { return nodes_[leaf].box; }
  int user(int leaf) const { return nodes_[leaf].user; }
  int height() const { return root_ == kNone ? 0 : nodes_[root_].height + 1; }

  // Calls visit(user) for every leaf whose stored box overlaps `box`, but for those of group `skip`
  // (when it is not kNone).
  template <class Visit>
  void query(const Aabb& box, Visit&& visit, int skip = kNone) const;
  // Calls visit(user, maxDistance) for every leaf whose stored box the ray origin + t * direction
  // meets with t in [0, maxDistance]. visit returns the distance to search up to from then on, so a
  // closest-hit search shrinks the ray as it finds hits.
  template <class Visit>
  void raycast(Vector3 origin, Vector3 direction, float maxDistance, Visit&& visit) const {
    sweep(origin, Vector3{0.0f}, direction, maxDistance, visit);
  }
  // The same for a box of half extents `extent` about `origin` moving along `direction`: every leaf
  // whose stored box it meets (the ray against each box grown by `extent`).
  template <class Visit>
  void sweep(Vector3 origin, Vector3 extent, Vector3 direction, float maxDistance, Visit&& visit) const;

 private:
  struct Node {
    Aabb box;
    // Copies of the children's boxes, kept by refit, so a query tests both children with the one
    // load that brought in their parent.
    Aabb leftBox, rightBox;
    int group = kNone;                          // the group every leaf below shares, or kNone
    int leftGroup = kNone, rightGroup = kNone;  // the children's, copied as their boxes are
    int parent = kNone;                         // the next free node while the node is free
    int left = kNone;                           // kNone for a leaf
    int right = kNone;
    int height = 0;  // 0 for a leaf
    int user = 0;
    bool leaf() const { return left == kNone; }
  };
  // Deep enough for any tree the height rule allows with up to 2^32 leaves.
  static constexpr int kStackDepth = 96;

  int allocate();
  void release(int node);
  void insertLeaf(int leaf);
  void removeLeaf(int leaf);
  void replaceChild(int parent, int oldChild, int newChild);
  void refit(int node);  // an inner node's height, box, group and copies of its children's
  // Refits boxes and heights from `node` to the root, rotating where a node leans.
  void refitUpwards(int node);
  int rebalance(int node);
  int rotateUp(int node, int tall);

  std::vector<Node> nodes_;
  int root_ = kNone;
  int free_ = kNone;
};

template <class Visit>
void AabbTree::query(const Aabb& box, Visit&& visit, int skip) const {
  if (root_ == kNone || !nodes_[root_].box.overlaps(box)) return;
  if (skip != kNone && nodes_[root_].group == skip) return;
  // Only nodes whose box overlaps go on the stack; their children are tested from the copies.
  int stack[kStackDepth];
  int top = 0;
  stack[top++] = root_;
  while (top > 0) {
    const Node& node = nodes_[stack[--top]];
    if (node.leaf()) {
      visit(node.user);
      continue;
    }
    assert(top + 2 <= kStackDepth);
    if (node.leftBox.overlaps(box) && (skip == kNone || node.leftGroup != skip)) stack[top++] = node.left;
    if (node.rightBox.overlaps(box) && (skip == kNone || node.rightGroup != skip)) stack[top++] = node.right;
  }
}

template <class Visit>
void AabbTree::sweep(Vector3 origin, Vector3 extent, Vector3 direction, float maxDistance, Visit&& visit) const {
  if (root_ == kNone) return;
  constexpr float kHuge = 1e30f;
  Vector3 inverse;
  for (int i = 0; i < 3; ++i) inverse[i] = std::abs(direction[i]) > 1e-20f ? 1.0f / direction[i] : kHuge;
  // Children are tested at their parent and pushed only when the ray enters them, the nearer one on
  // top, each with its entry distance: a node is skipped once the search has shrunk below it.
  struct Entry {
    int node;
    float distance;
  };
  Entry stack[kStackDepth];
  int top = 0;
  auto entry = [&](const Aabb& box, float reach) { return box.grown(extent).rayEntry(origin, inverse, reach); };
  float rootEntry = entry(nodes_[root_].box, maxDistance);
  if (!(rootEntry <= maxDistance)) return;  // NaN for a miss
  stack[top++] = {root_, rootEntry};
  while (top > 0) {
    Entry next = stack[--top];
    if (next.distance > maxDistance) continue;
    const Node& node = nodes_[next.node];
    if (node.leaf()) {
      maxDistance = visit(node.user, maxDistance);
      continue;
    }
    float left = entry(node.leftBox, maxDistance);
    float right = entry(node.rightBox, maxDistance);
    Entry near{node.left, left}, far{node.right, right};
    if (right < left) std::swap(near, far);
    assert(top + 2 <= kStackDepth);
    if (far.distance <= maxDistance) stack[top++] = far;
    if (near.distance <= maxDistance) stack[top++] = near;
  }
}

}  // namespace iw
