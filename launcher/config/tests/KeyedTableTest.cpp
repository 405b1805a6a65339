#include <gtest/gtest.h>

#include <string>

#include "launcher/config/KeyedTable.h"

namespace {

TEST(KeyedTableTest, HashIsThePositionWeightedSumOfSignedBytes) {
  // "ab": 1*97 + 2*98 = 293.
  EXPECT_EQ(KeyedTable::Hash("ab", 1000), 293u);
  EXPECT_EQ(KeyedTable::Hash("ab", 10), 3u);
  // A byte above 127 counts as negative; the sum wraps in 32 bits.
  // "\xFF": 1 * -1 = 0xFFFFFFFF; modulo 200 that is 95.
  EXPECT_EQ(KeyedTable::Hash("\xFF", 200), 0xFFFFFFFFu % 200u);
  EXPECT_EQ(KeyedTable::Hash("", 10), 0u);
}

TEST(KeyedTableTest, FindsInsertedKeysExactly) {
  KeyedTable table(10, 64);
  EXPECT_TRUE(table.Insert("version", 2));
  EXPECT_TRUE(table.Insert("path", 1));
  EXPECT_EQ(table.Find("version"), 2);
  EXPECT_EQ(table.Find("path"), 1);
  EXPECT_EQ(table.Find("Version"), KeyedTable::kNone);  // case-sensitive
  EXPECT_EQ(table.Find("versio"), KeyedTable::kNone);
  EXPECT_EQ(table.Find(""), KeyedTable::kNone);
}

TEST(KeyedTableTest, ExistingKeyTakesTheNewRecordWithoutANewNode) {
  KeyedTable table(10, 64);
  ASSERT_TRUE(table.Insert("key", 1));
  ASSERT_TRUE(table.Insert("key", 7));
  EXPECT_EQ(table.Find("key"), 7);
  EXPECT_EQ(table.Size(), 1);
}

TEST(KeyedTableTest, EmptyKeyIsRefused) {
  KeyedTable table(10, 64);
  EXPECT_FALSE(table.Insert("", 1));
  EXPECT_EQ(table.Size(), 0);
}

TEST(KeyedTableTest, FullPoolRefusesNewKeysButStillUpdatesOldOnes) {
  KeyedTable table(10, 64);
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(table.Insert("key" + std::to_string(i), i)) << i;
  EXPECT_FALSE(table.Insert("key10", 10));
  EXPECT_EQ(table.Find("key10"), KeyedTable::kNone);
  EXPECT_TRUE(table.Insert("key3", 33));
  EXPECT_EQ(table.Find("key3"), 33);
  for (int i = 0; i < 10; ++i) {
    if (i != 3) {
      EXPECT_EQ(table.Find("key" + std::to_string(i)), i) << i;
    }
  }
  table.Clear();
  EXPECT_EQ(table.Find("key0"), KeyedTable::kNone);
  EXPECT_TRUE(table.Insert("key10", 10));
  EXPECT_EQ(table.Find("key10"), 10);
}

TEST(KeyedTableTest, KeysSharingABucketAreAllFound) {
  // "c" (99) and "j" (106) both land in bucket 1 of 7; "a" (97) in bucket 6.
  ASSERT_EQ(KeyedTable::Hash("c", 7), KeyedTable::Hash("j", 7));
  KeyedTable table(7, 16);
  ASSERT_TRUE(table.Insert("c", 1));
  ASSERT_TRUE(table.Insert("j", 2));
  ASSERT_TRUE(table.Insert("a", 3));
  EXPECT_EQ(table.Find("c"), 1);
  EXPECT_EQ(table.Find("j"), 2);
  EXPECT_EQ(table.Find("a"), 3);
  EXPECT_EQ(table.Find("q"), KeyedTable::kNone);  // 113: bucket 1 as well
  ASSERT_TRUE(table.Insert("j", 5));
  EXPECT_EQ(table.Find("j"), 5);
  EXPECT_EQ(table.Find("c"), 1);
}

TEST(KeyedTableTest, LongKeysAreCutToTheKeyLength) {
  KeyedTable table(10, 8);  // 7 characters kept
  ASSERT_TRUE(table.Insert("abcdefghij", 4));
  EXPECT_EQ(table.Find("abcdefg"), 4);
  EXPECT_EQ(table.Find("abcdefgXYZ"), 4);  // cut the same way on lookup
  EXPECT_EQ(table.Find("abcdef"), KeyedTable::kNone);
}

}  // namespace
