// Records made one by one in a block of fixed capacity, and name lookups
// asked once per run of equal names.
#include "support/RecordBlock.h"

#include <gtest/gtest.h>

#include "support/NameLookupCache.h"

namespace {

int g_alive = 0;

struct Counted {
  Counted() : value(-1) { ++g_alive; }
  explicit Counted(int v) : value(v) { ++g_alive; }
  ~Counted() { --g_alive; }
  int value;
};

TEST(RecordBlockTest, MakesUpToItsCapacityAndDestroysWhatItMade) {
  g_alive = 0;
  {
    RecordBlock<Counted> block(3);
    Counted* first = block.Make(7);
    Counted* second = block.Make();
    Counted* third = block.Make(9);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(block.Make(10), nullptr);  // full
    EXPECT_EQ(first->value, 7);
    EXPECT_EQ(second->value, -1);
    EXPECT_EQ(second + 1, third);  // made one after another
    EXPECT_EQ(block.Count(), 3u);
    EXPECT_EQ(g_alive, 3);

    block.Clear();
    EXPECT_EQ(g_alive, 0);
    Counted* again = block.Make(11);
    EXPECT_EQ(again, first);  // the storage is kept
    EXPECT_EQ(again->value, 11);
    EXPECT_EQ(g_alive, 1);
  }
  EXPECT_EQ(g_alive, 0);
  RecordBlock<Counted> empty(0);
  EXPECT_EQ(empty.Make(), nullptr);
}

int g_calls = 0;
int Length(const char16_t* name) {
  ++g_calls;
  int n = 0;
  while (name != nullptr && name[n] != 0) ++n;
  return name != nullptr ? n : -1;
}

TEST(NameLookupCacheTest, AsksAgainOnlyWhenTheNameChanges) {
  g_calls = 0;
  NameLookupCache<int> lookup(Length);
  char16_t buffer[16] = u"SWORD";
  EXPECT_EQ(lookup(buffer), 5);
  EXPECT_EQ(lookup(buffer), 5);
  EXPECT_EQ(g_calls, 1);
  const struct {
    const char16_t* name;
    int length;
  } cases[] = {{u"SWORDS", 6}, {u"SWORD", 5}, {u"SWOR", 4}, {u"", 0}, {u"", 0}, {u"AXE", 3}};
  for (const auto& c : cases) EXPECT_EQ(lookup(c.name), c.length) << c.length;
  EXPECT_EQ(g_calls, 6);  // the second empty name was known
  EXPECT_EQ(lookup(nullptr), -1);
  EXPECT_EQ(lookup(u"AXE"), 3);
  EXPECT_EQ(g_calls, 7);
}

}  // namespace
