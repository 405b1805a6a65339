#include "net/ITZSendRing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "net/ITZRecvRing.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Message(std::size_t length, std::uint8_t seed) {
  Bytes m(length);
  m[0] = static_cast<std::uint8_t>(length);
  m[1] = static_cast<std::uint8_t>(length >> 8);
  for (std::size_t i = 2; i < length; ++i) m[i] = static_cast<std::uint8_t>(seed + i);
  return m;
}

// Drains the ring as the worker does, one region per send, all sent.
Bytes Drain(ITZSendRing& ring) {
  Bytes sent;
  std::uint8_t* pointer = nullptr;
  std::int32_t length = 0;
  while (ring.GetSendable(pointer, length)) {
    sent.insert(sent.end(), pointer, pointer + length);
    ring.Consume(length);
  }
  return sent;
}

TEST(ITZSendRing, AcceptsAMessageThatFillsItExactlyAndRefusesOneByteMore) {
  struct Case {
    std::size_t length;
    int expected;
  };
  const Case cases[] = {{100, 1}, {101, 0}};
  for (const Case& c : cases) {
    ITZSendRing ring;
    ASSERT_TRUE(ring.Init(400, 0));
    const Bytes first = Message(300, 1);
    ASSERT_EQ(ring.Push(first.data(), first.size()), 1);
    const Bytes second = Message(c.length, 2);
    EXPECT_EQ(ring.Push(second.data(), second.size()), c.expected) << c.length;
    EXPECT_EQ(ring.Pending(), c.expected ? 400 : 300);
  }
}

TEST(ITZSendRing, RefusesALengthLongerThanTheBytesGiven) {
  ITZSendRing ring;
  ASSERT_TRUE(ring.Init(1000, 0));
  const Bytes m = Message(50, 1);
  EXPECT_EQ(ring.Push(m.data(), 49), 0);
  EXPECT_EQ(ring.Push(m.data(), 1), 0);
  EXPECT_EQ(ring.Pending(), 0);
}

TEST(ITZSendRing, HandsOutAWrappedMessageInTwoParts) {
  ITZSendRing ring;
  ASSERT_TRUE(ring.Init(100, 0));
  const Bytes a = Message(70, 1);
  ASSERT_EQ(ring.Push(a.data(), a.size()), 1);
  EXPECT_EQ(Drain(ring), a);
  const Bytes b = Message(50, 2);
  ASSERT_EQ(ring.Push(b.data(), b.size()), 1);
  EXPECT_EQ(ring.WriteOffset(), 20);
  std::uint8_t* pointer = nullptr;
  std::int32_t length = 0;
  ASSERT_EQ(ring.GetSendable(pointer, length), 1);
  EXPECT_EQ(length, 30);  // up to the end of the buffer
  EXPECT_EQ(Bytes(pointer, pointer + 30), Bytes(b.begin(), b.begin() + 30));
  ring.Consume(30);
  EXPECT_EQ(ring.ReadOffset(), 0);
  ASSERT_EQ(ring.GetSendable(pointer, length), 1);
  EXPECT_EQ(length, 20);
  EXPECT_EQ(Bytes(pointer, pointer + 20), Bytes(b.begin() + 30, b.end()));
  ring.Consume(20);
  EXPECT_EQ(ring.Pending(), 0);
}

TEST(ITZSendRing, OneSendAtATimeAndPartialSendsLeaveTheRest) {
  ITZSendRing ring;
  ASSERT_TRUE(ring.Init(1000, 0));
  const Bytes m = Message(100, 3);
  ASSERT_EQ(ring.Push(m.data(), m.size()), 1);
  std::uint8_t* pointer = nullptr;
  std::int32_t length = 0;
  ASSERT_EQ(ring.GetSendable(pointer, length), 1);
  EXPECT_FALSE(ring.IsReady());
  std::int32_t again = -1;
  EXPECT_EQ(ring.GetSendable(pointer, again), 0);
  EXPECT_EQ(again, 0);
  ring.Consume(40);
  EXPECT_TRUE(ring.IsReady());
  EXPECT_EQ(ring.LastPending(), 100);
  EXPECT_EQ(ring.Pending(), 60);
  EXPECT_EQ(Drain(ring), Bytes(m.begin() + 40, m.end()));
  ring.SetLastPending(0);
  EXPECT_EQ(ring.LastPending(), 0);
}

TEST(ITZSendRing, BigEndianRuleAddsEight) {
  ITZSendRing ring;
  ASSERT_TRUE(ring.Init(100, ITZRecvRing::kLengthBigEndianPlus8));
  Bytes m(20, 7);
  m[0] = 0;
  m[1] = 12;
  EXPECT_EQ(ring.Push(m.data(), m.size()), 1);
  EXPECT_EQ(ring.Pending(), 20);
}

}  // namespace
