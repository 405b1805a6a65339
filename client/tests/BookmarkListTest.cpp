#include "client/bookmarks/BookmarkList.h"
#include "client/bookmarks/HouseEmployeeNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FakeWorld : public BookmarkWorld {
 public:
  std::int32_t clock = 1000;
  bool visible = false;
  int redraws = 0;
  std::int32_t GameClock() override { return clock; }
  bool IsMapKnown(std::int32_t map) override { return map == 7 || map == 8; }
  std::int32_t ParentMap(std::int32_t map) override { return map == 7 ? 70 : 80; }
  const char16_t* MapName(std::int32_t map) override { return map == 7 ? u"Harbour" : u"Vale"; }
  bool MapLevels(std::int32_t, std::int32_t& low, std::int32_t& high) override {
    low = 5;
    high = 20;
    return true;
  }
  bool RegionEntry(int entry, std::int32_t& map, const char16_t*& name) override {
    if (entry == 3) {
      map = 70;
      name = u"Coast";
      return true;
    }
    if (entry == 9) {
      map = 80;
      name = u"Vale";
      return true;
    }
    return false;
  }
  bool IsBookmarkWindowVisible() override { return visible; }
  void RedrawBookmarkWindow() override { ++redraws; }
};

BookmarkSlot Slot(std::int32_t map, std::int32_t x, std::int32_t y, std::int32_t expiry) {
  BookmarkSlot s;
  s.map = map;
  s.x = x;
  s.y = y;
  s.expiry = expiry;
  return s;
}

TEST(BookmarkList, StatesAndRange) {
  FakeWorld world;
  BookmarkList list(&world);
  EXPECT_EQ(list.GetBookmarkState(5), -1);
  EXPECT_EQ(list.GetBookmarkState(-1), -1);
  EXPECT_EQ(list.GetBookmarkState(0), 0);
  BookmarkSlot empty = Slot(0, 0, 0, 99999);
  empty.name[0] = u'A';
  ASSERT_TRUE(list.SetBookmark(1, empty));
  EXPECT_EQ(list.GetBookmarkState(1), 0);
  ASSERT_TRUE(list.SetBookmark(2, Slot(7, 1, 2, 1000)));
  EXPECT_EQ(list.GetBookmarkState(2), 2);
  ASSERT_TRUE(list.SetBookmark(3, Slot(7, 1, 2, 999)));
  EXPECT_EQ(list.GetBookmarkState(3), 1);
  EXPECT_FALSE(list.SetBookmark(5, Slot(7, 1, 2, 0)));
  EXPECT_EQ(list.GetBookmarkMap(5), 0);
  ASSERT_TRUE(list.ClearBookmark(2));
  EXPECT_EQ(list.GetBookmarkState(2), 0);
}

TEST(BookmarkList, TimeLeftInDaysHoursMinutes) {
  struct Case {
    std::int32_t ahead;
    bool ok;
    std::int32_t d, h, m;
  } cases[] = {{720, true, 1, 0, 0},
               {1, true, 0, 0, 2},
               {0, true, 0, 0, 0},
               {31, true, 0, 1, 2},
               {-1, false, 0, 0, 0}};
  for (const Case& c : cases) {
    FakeWorld world;
    BookmarkList list(&world);
    list.SetBookmark(0, Slot(7, 1, 1, world.clock + c.ahead));
    std::int32_t d = -9, h = -9, m = -9;
    EXPECT_EQ(list.GetBookmarkTimeLeft(0, &d, &h, &m), c.ok) << c.ahead;
    if (c.ok) {
      EXPECT_EQ(d, c.d);
      EXPECT_EQ(h, c.h);
      EXPECT_EQ(m, c.m);
    }
  }
  BookmarkList list(nullptr);
  std::int32_t d, h;
  EXPECT_FALSE(list.GetBookmarkTimeLeft(0, &d, &h, nullptr));
  EXPECT_FALSE(list.GetBookmarkTimeLeft(7, &d, &h, &d));
}

TEST(BookmarkList, NamesAreCutToFiftyCharacters) {
  BookmarkList list;
  const std::u16string longName(80, u'x');
  ASSERT_TRUE(list.SetBookmarkName(4, longName.c_str()));
  char16_t out[BookmarkList::kTextCapacity];
  ASSERT_TRUE(list.GetBookmarkName(4, out));
  EXPECT_EQ(std::u16string(out), std::u16string(50, u'x'));
  // A record whose name fills its buffer without a terminator.
  BookmarkSlot full = Slot(7, 1, 1, 0);
  for (auto& c : full.name) c = u'y';
  ASSERT_TRUE(list.SetBookmark(0, full));
  ASSERT_TRUE(list.GetBookmarkName(0, out));
  EXPECT_EQ(std::u16string(out), std::u16string(50, u'y'));
  EXPECT_FALSE(list.GetBookmarkName(5, out));
}

TEST(BookmarkList, PlaceNamesAndPlaceText) {
  FakeWorld world;
  BookmarkList list(&world);
  list.SetBookmark(0, Slot(7, 10, 20, 0));
  list.SetBookmark(1, Slot(8, 3, 4, 0));
  list.SetBookmark(2, Slot(9, 3, 4, 0));
  char16_t first[51], second[51], text[51];
  ASSERT_TRUE(list.GetBookmarkPlaceNames(0, first, second));
  EXPECT_EQ(std::u16string(first), u"Coast");
  EXPECT_EQ(std::u16string(second), u"Harbour");
  ASSERT_TRUE(list.GetBookmarkPlaceNames(1, first, second));
  EXPECT_EQ(std::u16string(first), u"Vale");
  EXPECT_EQ(std::u16string(second), u"");
  EXPECT_FALSE(list.GetBookmarkPlaceNames(2, first, second));
  ASSERT_TRUE(list.FormatBookmarkPlace(7, 10, 20, text));
  EXPECT_EQ(std::u16string(text), u"[Coast]Harbour x:10 y:20");
  ASSERT_TRUE(list.FormatBookmarkPlace(8, 3, 4, text));
  EXPECT_EQ(std::u16string(text), u"[Vale] x:3 y:4");
  EXPECT_FALSE(list.FormatBookmarkPlace(9, 3, 4, text));
  std::int32_t low = 0, high = 0;
  EXPECT_TRUE(list.GetBookmarkLevels(0, &low, &high));
  EXPECT_EQ(high, 20);
  EXPECT_FALSE(list.GetBookmarkLevels(2, &low, &high));
}

TEST(BookmarkList, RefreshRedrawsOnlyAShownWindow) {
  FakeWorld world;
  BookmarkList list(&world);
  list.RefreshBookmarkWindow();
  EXPECT_EQ(world.redraws, 0);
  world.visible = true;
  list.RefreshBookmarkWindow();
  EXPECT_EQ(world.redraws, 1);
}

class FakeHouse : public HouseEmployeeLinks {
 public:
  std::uint8_t flags[3] = {};
  HouseEmployeeRecord employees[3];
  std::int64_t counters[3] = {};
  std::uint32_t location = 0;
  std::vector<std::u16string> notices;
  int draw = 0;
  std::uint8_t RewardFlag(int slot) override { return flags[slot]; }
  HouseEmployeeRecord* Employee(int slot) override { return &employees[slot]; }
  std::int64_t* SlotExp(int slot) override { return &counters[slot]; }
  const char16_t* KindName(std::int32_t) override { return u"Maid"; }
  const char16_t* ItemName(std::int32_t unique) override { return unique == 5 ? u"Ring" : nullptr; }
  std::uint32_t LocationValue() override { return location; }
  void ShowScrollingNotice(const char16_t* text, int, int) override {
    notices.push_back(text != nullptr ? text : u"");
  }
  int Random100() override { return draw; }
};

TEST(HouseEmployeeNotifier, RewardNoticeOncePerPlace) {
  FakeHouse house;
  HouseEmployeeNotifier notifier(&house);
  house.flags[2] = 1;
  EXPECT_EQ(notifier.HasEmployeeReward(-1), 1);
  EXPECT_EQ(notifier.HasEmployeeReward(0), 0);
  house.location = (30u << 16) | 4;
  notifier.NotifyEmployeeRewards();
  notifier.NotifyEmployeeRewards();
  EXPECT_EQ(house.notices.size(), 1u);
  house.location = (30u << 16) | 5;
  notifier.NotifyEmployeeRewards();
  EXPECT_EQ(house.notices.size(), 2u);
  house.location = (31u << 16) | 6;
  notifier.NotifyEmployeeRewards();
  EXPECT_EQ(house.notices.size(), 2u);
}

TEST(HouseEmployeeNotifier, ExperienceGainAddsAndClearsTheReward) {
  FakeHouse house;
  HouseEmployeeNotifier notifier(&house);
  house.employees[1].reward.itemUnique = 5;
  notifier.AddEmployeeExp(1, 250);
  EXPECT_EQ(house.employees[1].totalExp, 250);
  EXPECT_EQ(house.counters[1], 250);
  EXPECT_EQ(house.notices.size(), 1u);
  EXPECT_EQ(house.employees[1].reward.itemUnique, 0);
  // An unknown item ends the operation before the notice; the experience stays.
  house.employees[0].reward.itemUnique = 6;
  notifier.AddEmployeeExp(0, 10);
  EXPECT_EQ(house.employees[0].totalExp, 10);
  EXPECT_EQ(house.notices.size(), 1u);
  EXPECT_EQ(house.employees[0].reward.itemUnique, 6);
  // A kind above 2199 without an own name ends it as well.
  house.employees[2].kind = 2200;
  notifier.AddEmployeeExp(2, 10);
  EXPECT_EQ(house.notices.size(), 1u);
  notifier.AddEmployeeExp(3, 10);
  notifier.AddEmployeeExp(-1, 10);
  EXPECT_EQ(house.counters[0] + house.counters[1] + house.counters[2], 270);
}

TEST(HouseEmployeeNotifier, MotionsFollowTheDraw) {
  struct Case {
    int draw, motion;
  } cases[] = {{0, 1}, {29, 1}, {30, 2}, {59, 2}, {60, 7}, {74, 7}, {75, 8}, {89, 8}, {90, 10}, {99, 10}};
  FakeHouse house;
  HouseEmployeeNotifier notifier(&house);
  for (const Case& c : cases) {
    house.draw = c.draw;
    EXPECT_EQ(notifier.PickEmployeeMotion(), c.motion) << c.draw;
  }
  for (int d = 0; d < 100; ++d) {
    const int m = HouseEmployeeNotifier::MotionForDraw(d);
    EXPECT_TRUE(m == 1 || m == 2 || m == 7 || m == 8 || m == 10) << d;
  }
}

}  // namespace
