#include "net/cltMsgDispatchTable.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "net/ITZRecvRing.h"
#include "net/cltMsgBindingList.h"
#include "net/tests/server/ServerFrameDecoder.h"

namespace {

using nettest::ServerFrameDecoder;

struct Owner {
  std::vector<std::uint16_t> topic;  // numbers that reached a handler of their own
  std::vector<const std::uint8_t*> pointers;
  int ignored = 0;
  void Handle(const std::uint8_t* message) {
    topic.push_back(static_cast<std::uint16_t>(message[3] | (message[4] << 8)));
    pointers.push_back(message);
  }
  void Ignore(const std::uint8_t*) {}
};

cltMsgDispatchTable<Owner> MakeClientTable() {
  cltMsgDispatchTable<Owner> table;
  for (std::uint16_t n : cltMsgBindingList::BoundNumbers()) {
    table.Bind(n, cltMsgBindingList::IsIgnored(n) ? &Owner::Ignore : &Owner::Handle);
  }
  return table;
}

TEST(cltMsgBindingList, Holds738NumbersBelow1535With38Ignored) {
  const std::vector<std::uint16_t> bound = cltMsgBindingList::BoundNumbers();
  EXPECT_EQ(bound.size(), 738u);
  EXPECT_EQ(std::set<std::uint16_t>(bound.begin(), bound.end()).size(), 738u);
  EXPECT_EQ(bound.front(), 1);
  EXPECT_EQ(bound.back(), 1534);
  EXPECT_EQ(cltMsgBindingList::IgnoredNumbers().size(), 38u);
  for (std::uint16_t n : cltMsgBindingList::IgnoredNumbers()) EXPECT_TRUE(cltMsgBindingList::IsBound(n)) << n;
  std::size_t counted = 0;
  for (std::uint32_t n = 0; n < 1535; ++n)
    counted += cltMsgBindingList::IsBound(static_cast<std::uint16_t>(n));
  EXPECT_EQ(counted, 738u);
  EXPECT_FALSE(cltMsgBindingList::IsBound(0));
  EXPECT_FALSE(cltMsgBindingList::IsBound(4));
  EXPECT_TRUE(cltMsgBindingList::IsBound(1533));
}

TEST(cltMsgDispatchTable, DispatchesBoundNumbersAndDropsThoseOutOfRange) {
  struct Case {
    std::uint16_t number;
    int result;
    bool reachesHandler;
  };
  const Case cases[] = {
      {1534, 1, true},                                      // the last slot
      {1, 1, true},      {1535, 1, false},                  // dropped
      {65535, 1, false}, {0, 0, false},                     // unbound: left to the caller's own switch
      {4, 0, false},     {1532, 0, false}, {38, 1, false},  // accepted and ignored
      {1525, 1, false},
  };
  const cltMsgDispatchTable<Owner> table = MakeClientTable();
  for (const Case& c : cases) {
    Owner owner;
    const std::vector<std::uint8_t> frame = ServerFrameDecoder::MakeFrame(c.number, {1, 2, 3});
    EXPECT_EQ(table.Dispatch(owner, frame.data(), 1), c.result) << c.number;
    EXPECT_EQ(owner.topic.size(), c.reachesHandler ? 1u : 0u) << c.number;
    if (c.reachesHandler) {
      EXPECT_EQ(owner.topic[0], c.number);
    }
  }
}

TEST(cltMsgDispatchTable, EveryIgnoredNumberIsAcceptedWithoutEffect) {
  const cltMsgDispatchTable<Owner> table = MakeClientTable();
  Owner owner;
  for (std::uint16_t n : cltMsgBindingList::IgnoredNumbers()) {
    const std::vector<std::uint8_t> frame = ServerFrameDecoder::MakeFrame(n, {});
    EXPECT_EQ(table.Dispatch(owner, frame.data(), 1), 1) << n;
  }
  EXPECT_TRUE(owner.topic.empty());
}

TEST(cltMsgDispatchTable, MessagesTooShortToCarryANumberAreDropped) {
  cltMsgDispatchTable<Owner> table;
  table.Bind(0, &Owner::Handle);
  Owner owner;
  // Lengths 2 to 4: the bytes where a number would lie are not the message's.
  for (std::uint8_t length = 2; length <= 4; ++length) {
    const std::uint8_t frame[5] = {length, 0, 0, 0, 0};
    EXPECT_EQ(table.Dispatch(owner, frame, 1), 1);
  }
  EXPECT_TRUE(owner.topic.empty());
  EXPECT_EQ(table.Dispatch(owner, nullptr, 1), 1);
}

TEST(cltMsgDispatchTable, TheHandlerGetsTheMessageWhereTheRingHoldsIt) {
  cltMsgDispatchTable<Owner> table;
  ASSERT_TRUE(table.Bind(700, &Owner::Handle));
  EXPECT_FALSE(table.Bind(1535, &Owner::Handle));
  ITZRecvRing ring;
  ASSERT_TRUE(ring.Init(65000, 0));
  const std::vector<std::uint8_t> frame = ServerFrameDecoder::MakeFrame(700, {9, 9});
  std::uint8_t* pointer = nullptr;
  std::int32_t room = 0;
  ring.GetWritable(pointer, room);
  std::copy(frame.begin(), frame.end(), pointer);
  ASSERT_EQ(ring.Append(static_cast<std::int32_t>(frame.size())), 1);
  Owner owner;
  const std::uint8_t* peeked = ring.Peek();
  EXPECT_EQ(table.Dispatch(owner, peeked, 1), 1);
  ring.Pop();
  ASSERT_EQ(owner.pointers.size(), 1u);
  EXPECT_EQ(owner.pointers[0], peeked);
}

}  // namespace
