/*
 * Maintains a binary tree of boxes in which leaves hold the callers' enlarged boxes and inner
 * nodes enclose their two children. Nodes live in one vector and refer to each other by index, so
 * a leaf's index stays valid as its handle until remove(). Inserting and removing a leaf relinks a
 * few nodes, then refitUpwards() repairs heights, boxes and groups from there to the root,
 * rotating where one side has grown too tall.
 */
#include "engine/physics/AabbTree.h"

#include <algorithm>

namespace iw {

int AabbTree::insert(const Aabb& box, int user, float margin, int group) {
  int leaf = allocate();
  nodes_[leaf].box = box.grown(margin);
  nodes_[leaf].user = user;
  nodes_[leaf].group = group;
  insertLeaf(leaf);
  return leaf;
}

void AabbTree::setGroup(int leaf, int group) {
  if (nodes_[leaf].group == group) return;
  nodes_[leaf].group = group;
  // A group does not affect the shape of the tree, so refitting the ancestors is enough and
  // nothing is rotated.
  for (int node = nodes_[leaf].parent; node != kNone; node = nodes_[node].parent) refit(node);
}

void AabbTree::remove(int leaf) {
  removeLeaf(leaf);
  release(leaf);
}

bool AabbTree::update(int leaf, const Aabb& box, float margin, Vector3 ahead) {
  // The margin pays off here: x from 0 to 1 with margin 0.1 is stored as -0.1 to 1.1, so a move by
  // 0.05 changes nothing.
  if (nodes_[leaf].box.contains(box)) return false;
  removeLeaf(leaf);
  Aabb fat = box.grown(margin);
  // Stretches the box only towards the motion: `ahead` of (2, 0, -1) adds 2 to max.x and takes 1
  // from min.z.
  fat.min += glm::min(ahead, Vector3{0.0f});
  fat.max += glm::max(ahead, Vector3{0.0f});
  nodes_[leaf].box = fat;
  insertLeaf(leaf);
  return true;
}

int AabbTree::allocate() {
  if (free_ == kNone) {
    nodes_.emplace_back();
    return static_cast<int>(nodes_.size()) - 1;
  }
  int node = free_;
  // Free nodes form a list linked through their `parent` field.
  free_ = nodes_[node].parent;
  nodes_[node] = Node{};
  return node;
}

void AabbTree::release(int node) {
  nodes_[node] = Node{};
  nodes_[node].parent = free_;
  free_ = node;
}

void AabbTree::insertLeaf(int leaf) {
  if (root_ == kNone) {
    root_ = leaf;
    nodes_[leaf].parent = kNone;
    return;
  }
  // Walk down to the node to pair the leaf with. Pairing with a node costs the area of the new
  // parent; going further down costs the growth of this node's box plus, at least, the growth (or
  // for a leaf the whole area) of the child's. Stop when pairing here is cheapest.
  const Aabb box = nodes_[leaf].box;
  int sibling = root_;
  while (!nodes_[sibling].leaf()) {
    const Node& node = nodes_[sibling];
    // For example, a node spanning 4 x 1 x 1 has half area 9. If the new box makes it 6 x 1 x 1,
    // pairing here costs 13 and the growth is 4; a leaf child whose merged box is 3 x 1 x 1 costs
    // 4 + 7 = 11, so the walk goes down.
    float combined = node.box.merged(box).halfArea();
    float growth = combined - node.box.halfArea();
    auto costBelow = [&](int child) {
      const Node& c = nodes_[child];
      float merged = c.box.merged(box).halfArea();
      return growth + (c.leaf() ? merged : merged - c.box.halfArea());
    };
    float left = costBelow(node.left), right = costBelow(node.right);
    if (combined <= left && combined <= right) break;
    sibling = left < right ? node.left : node.right;
  }

  int oldParent = nodes_[sibling].parent;
  int parent = allocate();
  // Taken only after allocate(), which may move the whole vector and invalidate earlier
  // references.
  Node& made = nodes_[parent];
  made.parent = oldParent;
  made.left = sibling;
  made.right = leaf;
  nodes_[sibling].parent = parent;
  nodes_[leaf].parent = parent;
  if (oldParent == kNone) {
    root_ = parent;
  } else {
    replaceChild(oldParent, sibling, parent);
  }
  refitUpwards(parent);
}

// The sibling takes the parent's place, so inner nodes keep exactly two children. The leaf itself
// is not released, which lets update() insert it again under the same index.
void AabbTree::removeLeaf(int leaf) {
  int parent = nodes_[leaf].parent;
  nodes_[leaf].parent = kNone;
  if (parent == kNone) {
    root_ = kNone;
    return;
  }
  int grand = nodes_[parent].parent;
  int sibling = nodes_[parent].left == leaf ? nodes_[parent].right : nodes_[parent].left;
  nodes_[sibling].parent = grand;
  if (grand == kNone) {
    root_ = sibling;
  } else {
    replaceChild(grand, parent, sibling);
  }
  release(parent);
  refitUpwards(grand);
}

void AabbTree::replaceChild(int parent, int oldChild, int newChild) {
  Node& node = nodes_[parent];
  if (node.left == oldChild) {
    node.left = newChild;
  } else {
    assert(node.right == oldChild);
    node.right = newChild;
  }
}

// Reads only the two children, so they must be right first. A group survives upwards only while
// both sides agree; a mixed subtree gets kNone.
void AabbTree::refit(int node) {
  Node& n = nodes_[node];
  n.height = 1 + std::max(nodes_[n.left].height, nodes_[n.right].height);
  n.leftBox = nodes_[n.left].box;
  n.rightBox = nodes_[n.right].box;
  n.box = n.leftBox.merged(n.rightBox);
  n.leftGroup = nodes_[n.left].group;
  n.rightGroup = nodes_[n.right].group;
  n.group = n.leftGroup == n.rightGroup ? n.leftGroup : kNone;
}

void AabbTree::refitUpwards(int node) {
  while (node != kNone) {
    node = rebalance(node);
    refit(node);
    node = nodes_[node].parent;
  }
}

int AabbTree::rebalance(int node) {
  const Node& n = nodes_[node];
  int lean = nodes_[n.right].height - nodes_[n.left].height;
  if (lean > 1) return rotateUp(node, n.right);
  if (lean < -1) return rotateUp(node, n.left);
  return node;
}

// With f of height 2, g and `other` of height 1, the subtree shrinks from 4 to 3: node becomes 2
// and tall 1 + max(2, 2) = 3.
int AabbTree::rotateUp(int node, int tall) {
  // node{tall{f, g}, other} becomes tall{node{shorter of f and g, other}, taller of f and g}.
  int f = nodes_[tall].left, g = nodes_[tall].right;
  int keep = nodes_[f].height >= nodes_[g].height ? f : g;
  int lower = keep == f ? g : f;

  int up = nodes_[node].parent;
  nodes_[tall].parent = up;
  if (up == kNone) {
    root_ = tall;
  } else {
    replaceChild(up, node, tall);
  }
  replaceChild(node, tall, lower);
  nodes_[lower].parent = node;
  nodes_[tall].left = node;
  nodes_[tall].right = keep;
  nodes_[node].parent = tall;
  // The order matters: node is now a child of tall.
  refit(node);
  refit(tall);
  return tall;
}

}  // namespace iw
