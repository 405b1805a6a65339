#include <gtest/gtest.h>

#include "ui/toolkit/PointerArray.h"

template <bool InlineFirstBlock>
void ExpectSixteenThenDoubling() {
  PointerArray<std::intptr_t, InlineFirstBlock> array;
  EXPECT_EQ(array.GetCapacity(), 0);
  ASSERT_EQ(array.Add(1), kDUI_OK);
  EXPECT_EQ(array.GetCapacity(), 16);
  for (int i = 2; i <= 16; ++i) ASSERT_EQ(array.Add(i), kDUI_OK);
  EXPECT_EQ(array.GetCapacity(), 16);
  ASSERT_EQ(array.Add(17), kDUI_OK);
  EXPECT_EQ(array.GetCapacity(), 32);
  EXPECT_EQ(array.GetSize(), 17);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(array.GetAt(i), i + 1);
  for (int i = 18; i <= 40; ++i) ASSERT_EQ(array.Add(i), kDUI_OK);
  EXPECT_EQ(array.GetCapacity(), 64);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(array.GetAt(i), i + 1);
  // Emptied, the array starts again from sixteen.
  array.RemoveAll();
  EXPECT_EQ(array.GetCapacity(), 0);
  ASSERT_EQ(array.Add(5), kDUI_OK);
  EXPECT_EQ(array.GetCapacity(), 16);
  EXPECT_EQ(array.GetAt(0), 5);
}

TEST(PointerArray, FirstAddAllocatesSixteenThenDoubles) {
  ExpectSixteenThenDoubling<false>();
  ExpectSixteenThenDoubling<true>();  // the first sixteen kept inside the array
}

TEST(PointerArray, RemoveAtMovesLaterEntriesDown) {
  PointerArray<std::intptr_t> array;
  for (int i = 0; i < 5; ++i) array.Add(i * 10);
  ASSERT_EQ(array.RemoveAt(1), kDUI_OK);
  ASSERT_EQ(array.GetSize(), 4);
  EXPECT_EQ(array.GetAt(0), 0);
  EXPECT_EQ(array.GetAt(1), 20);
  EXPECT_EQ(array.GetAt(3), 40);
  // The last entry only lowers the count.
  ASSERT_EQ(array.RemoveAt(3), kDUI_OK);
  EXPECT_EQ(array.GetSize(), 3);
  EXPECT_EQ(array.GetCapacity(), 16);
}

TEST(PointerArray, IndexesOutsideTheCountAreRefused) {
  PointerArray<std::intptr_t> array;
  array.Add(7);
  struct Case {
    int index;
    DUIResult setAt;
    DUIResult removeAt;
  };
  const Case cases[] = {{-1, kDUI_E_INVALIDARG, kDUI_E_INVALIDARG},
                        {1, kDUI_E_INVALIDARG, kDUI_E_INVALIDARG},
                        {0, kDUI_OK, kDUI_OK}};
  for (const Case& c : cases) {
    EXPECT_EQ(array.SetAt(c.index, 9), c.setAt) << c.index;
  }
  EXPECT_EQ(array.GetAt(0), 9);
  EXPECT_EQ(array.GetAt(5), 0);  // outside the count: null
  for (const Case& c : cases) EXPECT_EQ(array.RemoveAt(c.index), c.removeAt) << c.index;
  EXPECT_EQ(array.SetCapacity(-1), kDUI_E_INVALIDARG);
}

TEST(PointerArray, RemoveAllFreesAndLeavesAUsableArray) {
  PointerArray<int*> array;
  int a = 0, b = 0;
  array.Add(&a);
  array.Add(&b);
  array.RemoveAll();
  EXPECT_EQ(array.GetSize(), 0);
  EXPECT_EQ(array.GetCapacity(), 0);
  ASSERT_EQ(array.Add(&b), kDUI_OK);
  EXPECT_EQ(array.GetAt(0), &b);
  EXPECT_EQ(array.GetCapacity(), 16);
}

TEST(PointerArray, SetSizeReservesWithoutChangingTheCount) {
  PointerArray<std::intptr_t> array;
  array.Add(1);
  ASSERT_EQ(array.SetSize(40), kDUI_OK);
  EXPECT_EQ(array.GetSize(), 1);
  EXPECT_EQ(array.GetCapacity(), 40);
  ASSERT_EQ(array.SetSize(0), kDUI_OK);
  EXPECT_EQ(array.GetSize(), 0);
}

TEST(PointerArray, SlotsHoldWholePointers) {
  // A value above 4 GiB survives where a 32-bit slot would cut it.
  PointerArray<void*> array;
  int anchor = 0;
  void* pointers[] = {&anchor, reinterpret_cast<void*>(~std::uintptr_t{0} - 15), nullptr};
  for (void* p : pointers) ASSERT_EQ(array.Add(p), kDUI_OK);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(array.GetAt(i), pointers[i]);
}
