#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/managers/cltNodePool.h"
#include "game/managers/cltPoolNode.h"

namespace {

TEST(NodePool, RecyclingOverwritesTheOldestNode) {
  cltNodePool pool(1);
  pool.Prefill(3, 0);
  cltPoolNode* a = pool.Acquire();
  cltPoolNode* b = pool.Acquire();
  cltPoolNode* c = pool.Acquire();
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_EQ(pool.Acquire(), a);
  EXPECT_EQ(pool.UsedList().Count(), 3);
  EXPECT_EQ(pool.FreeList().Count(), 0);
  EXPECT_EQ(pool.UsedList().Head(), b);
  EXPECT_EQ(pool.UsedList().Tail(), a);
}

TEST(NodePool, WithoutRecyclingEmptyListsGiveNothing) {
  cltNodePool pool(0x100);  // only the low byte counts
  EXPECT_FALSE(pool.Recycles());
  EXPECT_EQ(pool.Acquire(), nullptr);
  EXPECT_EQ(pool.ReleaseOldest(), nullptr);
  pool.Prefill(1, 0);
  EXPECT_EQ(pool.ReleaseOldest(), nullptr);
  EXPECT_EQ(pool.FreeList().Count(), 1);
  EXPECT_EQ(pool.UsedList().Count(), 0);
}

TEST(NodePool, QueueOfByteMessagesInOrder) {
  cltNodePool pool(0);
  pool.Prefill(4, 8);
  const std::vector<std::vector<std::uint8_t>> messages = {{1, 2, 3}, {4}, {5, 6, 7, 8, 9, 10, 11, 12}};
  for (const auto& m : messages) pool.Acquire()->SetData(m.data(), static_cast<int>(m.size()));
  for (const auto& m : messages) {
    cltPoolNode* node = pool.ReleaseOldest();
    ASSERT_NE(node, nullptr);
    std::uint8_t out[8] = {};
    int length = -1;
    node->GetData(out, &length);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + length), m);
  }
  EXPECT_EQ(pool.ReleaseOldest(), nullptr);

  // A message longer than the buffer is cut to its capacity; Reset empties it.
  cltPoolNode* node = pool.Acquire();
  const std::uint8_t longer[12] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  node->SetData(longer, 12);
  int length = 0;
  std::uint8_t out[8] = {};
  node->GetData(out, &length);
  EXPECT_EQ(length, 8);
  node->Reset();
  node->GetData(out, &length);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(node->GetBuffer()[0], 0);
}

TEST(NodeList, RemoveFromAnyPosition) {
  cltNodeList list;
  auto* a = new cltPoolNode;
  auto* b = new cltPoolNode;
  auto* c = new cltPoolNode;
  list.PushBack(a);
  list.PushBack(b);
  list.PushBack(c);
  list.Remove(b);
  EXPECT_EQ(a->next, c);
  EXPECT_EQ(c->previous, a);
  EXPECT_EQ(b->next, nullptr);
  EXPECT_EQ(list.Count(), 2);
  delete b;
  list.Remove(a);
  list.Remove(c);
  EXPECT_EQ(list.Head(), nullptr);
  EXPECT_EQ(list.Tail(), nullptr);
  EXPECT_EQ(list.Count(), 0);
  delete a;
  list.PushBack(c);  // the list deletes what it still holds
}

}  // namespace
