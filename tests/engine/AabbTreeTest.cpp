#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/AabbTree.h"

namespace iw {
namespace {

// The tree against a plain list of the same boxes, through inserts in sorted order (the worst case
// for a tree that does not rebalance: half rising, half falling, so it leans both ways), removals
// and moves.
TEST(AabbTreeTest, FindsWhatAListWouldAndStaysShallow) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> coordinate(-100.0f, 100.0f), size(0.5f, 6.0f), unit(-1.0f, 1.0f);
  auto boxAt = [&](Vector3 at) { return Aabb{at, at + Vector3(size(random), size(random), size(random))}; };

  AabbTree tree;
  std::vector<Aabb> boxes;
  std::vector<int> leaves;
  for (int i = 0; i < 1000; ++i) {
    float x = i < 500 ? static_cast<float>(i) * 0.2f : -static_cast<float>(i - 500) * 0.2f;
    boxes.push_back(boxAt({x, 0.0f, 0.0f}));
    leaves.push_back(tree.insert(boxes.back(), i));
  }
  EXPECT_LE(tree.height(), 2 * 10 + 2);  // 2 log2(n) + 2

  std::vector<bool> present(boxes.size(), true);
  for (int i = 0; i < 1000; i += 2) {
    tree.remove(leaves[i]);
    present[i] = false;
  }
  for (int i = 1; i < 1000; i += 4) {
    boxes[i] = boxAt({coordinate(random), coordinate(random), coordinate(random)});
    tree.update(leaves[i], boxes[i], 0.0f);
  }
  EXPECT_LE(tree.height(), 2 * 9 + 2);

  for (int q = 0; q < 200; ++q) {
    Vector3 at{coordinate(random), coordinate(random) * 0.1f, coordinate(random) * 0.1f};
    Aabb probe{at, at + Vector3(10.0f)};
    std::vector<int> found, expected;
    tree.query(probe, [&](int user) { found.push_back(user); });
    for (int i = 0; i < 1000; ++i) {
      if (present[i] && tree.box(leaves[i]).overlaps(probe)) expected.push_back(i);
    }
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found, expected);

    Vector3 direction = glm::normalize(Vector3(unit(random), unit(random) * 0.1f, unit(random) * 0.1f));
    Vector3 inverse = 1.0f / direction;
    std::vector<int> crossed, crossedByList;
    tree.raycast(at, direction, 40.0f, [&](int user, float reach) {
      crossed.push_back(user);
      return reach;
    });
    for (int i = 0; i < 1000; ++i) {
      if (present[i] && tree.box(leaves[i]).rayEntry(at, inverse, 40.0f) <= 40.0f) crossedByList.push_back(i);
    }
    std::sort(crossed.begin(), crossed.end());
    ASSERT_EQ(crossed, crossedByList);
  }
}

TEST(AabbTreeTest, AMovedLeafStaysPutWhileItsGrownBoxHoldsIt) {
  AabbTree tree;
  int leaf = tree.insert({Vector3(0.0f), Vector3(1.0f)}, 7, 0.5f);
  EXPECT_FALSE(tree.update(leaf, {Vector3(0.4f), Vector3(1.4f)}, 0.5f));
  EXPECT_TRUE(tree.update(leaf, {Vector3(0.6f), Vector3(1.6f)}, 0.5f));
  EXPECT_NEAR(glm::distance(tree.box(leaf).min, Vector3(0.1f)), 0.0f, 1e-6f);
  EXPECT_EQ(tree.user(leaf), 7);
}

// A query that passes over a group finds every other overlapping leaf and none of the group's,
// through inserts, group changes (a collider joining or leaving a body) and the rotations they cause.
TEST(AabbTreeTest, AQueryPassesOverTheGroupItSkips) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f);
  AabbTree tree;
  std::vector<Aabb> boxes;
  std::vector<int> leaves, groups;
  for (int i = 0; i < 600; ++i) {
    Vector3 at{coordinate(random), coordinate(random), coordinate(random)};
    boxes.push_back({at, at + Vector3(2.0f)});
    groups.push_back(i % 3 == 0 ? AabbTree::kNone : i % 3);
    leaves.push_back(tree.insert(boxes.back(), i, 0.0f, groups.back()));
  }
  for (int i = 0; i < 600; i += 5) {
    groups[i] = groups[i] == 1 ? 2 : 1;
    tree.setGroup(leaves[i], groups[i]);
  }
  const Aabb probe{Vector3(-10.0f), Vector3(10.0f)};
  for (int skip : {1, 2, AabbTree::kNone}) {
    std::vector<int> found;
    tree.query(
        probe, [&](int user) { found.push_back(user); }, skip);
    std::vector<int> expected;
    for (int i = 0; i < 600; ++i) {
      if (boxes[i].overlaps(probe) && (skip == AabbTree::kNone || groups[i] != skip)) expected.push_back(i);
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected) << "skipping group " << skip;
  }
}

}  // namespace
}  // namespace iw
