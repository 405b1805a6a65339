#include "net/ITZRecvRing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A message of the given total length (little-endian length rule) whose
// bytes after the length carry a pattern from the seed.
Bytes Message(std::size_t length, std::uint8_t seed) {
  Bytes m(length);
  m[0] = static_cast<std::uint8_t>(length);
  if (length > 1) m[1] = static_cast<std::uint8_t>(length >> 8);
  for (std::size_t i = 2; i < length; ++i) m[i] = static_cast<std::uint8_t>(seed + i);
  return m;
}

// Writes bytes through GetWritable/Append as a receive would; the results
// of each Append in order.
std::vector<int> Receive(ITZRecvRing& ring, const Bytes& bytes) {
  std::vector<int> results;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::uint8_t* pointer = nullptr;
    std::int32_t room = 0;
    ring.GetWritable(pointer, room);
    if (room <= 0) break;
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(room), bytes.size() - at);
    std::memcpy(pointer, bytes.data() + at, n);
    results.push_back(ring.Append(static_cast<std::int32_t>(n)));
    at += n;
  }
  return results;
}

Bytes TakeOne(ITZRecvRing& ring) {
  const std::uint8_t* message = ring.Peek();
  if (message == nullptr) return {};
  const std::size_t length = message[0] | (message[1] << 8);
  Bytes copy(message, message + length);
  ring.Pop();
  return copy;
}

// Brings the ring's read, parse and write positions to `offset` with
// nothing pending.
void MoveTo(ITZRecvRing& ring, std::int32_t offset) {
  while (offset > 0) {
    const std::int32_t n = offset > 60000 ? 60000 : (offset == 1 ? 2 : offset);
    // A single leftover byte cannot be a message: step back with a longer one.
    const std::int32_t length = offset - n == 1 ? n - 1 : n;
    Receive(ring, Message(static_cast<std::size_t>(length), 0));
    TakeOne(ring);
    offset -= length;
  }
}

TEST(ITZRecvRing, CountsEveryMessageOfOneReceive) {
  ITZRecvRing ring;
  ASSERT_TRUE(ring.Init(240000, 0));
  Bytes stream;
  const Bytes a = Message(5, 1), b = Message(2, 2), c = Message(300, 3);
  for (const Bytes* m : {&a, &b, &c}) stream.insert(stream.end(), m->begin(), m->end());
  EXPECT_EQ(Receive(ring, stream), std::vector<int>({1}));
  EXPECT_EQ(ring.Count(), 3);
  EXPECT_EQ(TakeOne(ring), a);
  EXPECT_EQ(TakeOne(ring), b);
  EXPECT_EQ(TakeOne(ring), c);
  EXPECT_EQ(ring.Peek(), nullptr);
}

TEST(ITZRecvRing, CountsASplitMessageWhenItsLastPieceArrives) {
  ITZRecvRing ring;
  ASSERT_TRUE(ring.Init(240000, 0));
  const Bytes m = Message(1000, 9);
  // One length byte alone, then the rest of the length and part of the body.
  EXPECT_EQ(Receive(ring, Bytes(m.begin(), m.begin() + 1)), std::vector<int>({1}));
  EXPECT_EQ(ring.Count(), 0);
  EXPECT_EQ(Receive(ring, Bytes(m.begin() + 1, m.begin() + 600)), std::vector<int>({1}));
  EXPECT_EQ(ring.Count(), 0);
  EXPECT_EQ(ring.Peek(), nullptr);
  EXPECT_EQ(Receive(ring, Bytes(m.begin() + 600, m.end())), std::vector<int>({1}));
  EXPECT_EQ(ring.Count(), 1);
  EXPECT_EQ(TakeOne(ring), m);
}

TEST(ITZRecvRing, LengthsOutsideTheAcceptedRangeAreStreamErrors) {
  struct Case {
    std::uint8_t low, high;
    int expected;
    int counted;
  };
  const Case cases[] = {
      {0x00, 0x00, 0, 0}, {0x01, 0x00, 0, 0}, {0x02, 0x00, 1, 1}, {0xE0, 0xFD, 1, 1},  // 64992
      {0xE1, 0xFD, 0, 0},                                                              // 64993
      {0xFF, 0xFF, 0, 0},
  };
  for (const Case& c : cases) {
    ITZRecvRing ring;
    ASSERT_TRUE(ring.Init(240000, 0));
    // A good message ahead of the bad one in the same receive is not kept.
    Bytes stream = Message(7, 4);
    const std::size_t length = c.low | (c.high << 8);
    Bytes bad(std::max<std::size_t>(2, std::min<std::size_t>(length, 64992)), 0x55);
    bad[0] = c.low;
    bad[1] = c.high;
    stream.insert(stream.end(), bad.begin(), bad.end());
    EXPECT_EQ(Receive(ring, stream), std::vector<int>({c.expected})) << length;
    EXPECT_EQ(ring.Count(), c.expected ? 2 : 0) << length;
  }
}

TEST(ITZRecvRing, BigEndianRuleAddsEight) {
  ITZRecvRing ring;
  ASSERT_TRUE(ring.Init(240000, ITZRecvRing::kLengthBigEndianPlus8));
  Bytes m(10 + 8, 0x11);
  m[0] = 0;
  m[1] = 10;
  EXPECT_EQ(Receive(ring, m), std::vector<int>({1}));
  EXPECT_EQ(ring.Count(), 1);
  const std::uint8_t* peeked = ring.Peek();
  ASSERT_NE(peeked, nullptr);
  ring.Pop();
  EXPECT_EQ(ring.ReadOffset(), 18);
}

TEST(ITZRecvRing, LengthBytesStraddlingTheEndAreJoinedInFrontOfBegin) {
  ITZRecvRing ring;
  ASSERT_TRUE(ring.Init(ITZRecvRing::kSpareSize, 0));
  const std::int32_t size = ring.Size();
  MoveTo(ring, size - 1);
  ASSERT_EQ(ring.ReadOffset(), size - 1);
  const Bytes m = Message(40, 3);
  // The low length byte is the ring's last byte.
  EXPECT_EQ(Receive(ring, Bytes(m.begin(), m.begin() + 1)), std::vector<int>({1}));
  EXPECT_EQ(ring.Count(), 0);
  EXPECT_EQ(Receive(ring, Bytes(m.begin() + 1, m.end())), std::vector<int>({1}));
  ASSERT_EQ(ring.Count(), 1);
  const std::uint8_t* peeked = ring.Peek();
  ASSERT_NE(peeked, nullptr);
  EXPECT_EQ(ring.ReadOffset(), -1);
  EXPECT_EQ(Bytes(peeked, peeked + 40), m);
  ring.Pop();
  EXPECT_EQ(ring.ReadOffset(), 39);
}

TEST(ITZRecvRing, AWrappingMessageIsTakenWholeFromTheSpareArea) {
  ITZRecvRing ring;
  ASSERT_TRUE(ring.Init(ITZRecvRing::kSpareSize, 0));
  const std::int32_t size = ring.Size();
  MoveTo(ring, size - 100);
  const Bytes m = Message(64992, 8);
  EXPECT_EQ(Receive(ring, m), std::vector<int>({1, 1}));
  ASSERT_EQ(ring.Count(), 1);
  const std::uint8_t* peeked = ring.Peek();
  ASSERT_NE(peeked, nullptr);
  EXPECT_EQ(ring.ReadOffset(), -100);
  EXPECT_EQ(Bytes(peeked, peeked + m.size()), m);
  ring.Pop();
  EXPECT_EQ(ring.ReadOffset(), 64992 - 100);
  EXPECT_EQ(ring.Count(), 0);
}

TEST(ITZRecvRing, NoRoomWhileTheWrappedHeadIsBeingTakenOrTheRingIsFull) {
  ITZRecvRing ring;
  ASSERT_TRUE(ring.Init(ITZRecvRing::kSpareSize, 0));
  const std::int32_t size = ring.Size();
  MoveTo(ring, size - 50);
  // A message wraps (50 bytes at the end, 50 at the start), then another
  // fills the ring up to its end.
  Bytes stream = Message(100, 1);
  const Bytes filler = Message(static_cast<std::size_t>(size - 50), 2);
  ASSERT_EQ(Receive(ring, stream), std::vector<int>({1, 1}));
  ASSERT_NE(ring.Peek(), nullptr);  // head moved into the spare area
  EXPECT_EQ(Receive(ring, filler), std::vector<int>({1}));
  EXPECT_EQ(ring.WriteOffset(), size);
  std::uint8_t* pointer = nullptr;
  std::int32_t room = -1;
  ring.GetWritable(pointer, room);
  EXPECT_EQ(room, 0);
  ring.Pop();
  // Now the start of the ring is free again, up to the filler message.
  ring.GetWritable(pointer, room);
  EXPECT_EQ(room, 50);
  const Bytes last = Message(50, 3);
  std::memcpy(pointer, last.data(), last.size());
  EXPECT_EQ(ring.Append(50), 1);
  ASSERT_EQ(ring.Count(), 2);
  ring.GetWritable(pointer, room);
  EXPECT_EQ(room, 0);  // full: write meets read with messages waiting
  EXPECT_EQ(TakeOne(ring), filler);
  EXPECT_EQ(TakeOne(ring), last);
}

TEST(ITZRecvRing, AReceiveThatFillsTheRingUpToTheUnparsedMessageCountsIt) {
  // The writer wraps and stops exactly where the incomplete message begins:
  // its positions then coincide as if the ring were empty.
  ITZRecvRing ring;
  ASSERT_TRUE(ring.Init(ITZRecvRing::kSpareSize, 0));
  const std::int32_t size = ring.Size();
  MoveTo(ring, size - 5000);
  const Bytes m1 = Message(10000, 1), m2 = Message(static_cast<std::size_t>(size - 15000), 2),
              m3 = Message(5000, 3);
  Bytes stream = m1;
  stream.insert(stream.end(), m2.begin(), m2.end());
  stream.insert(stream.end(), m3.begin(), m3.end());
  EXPECT_EQ(Receive(ring, stream), std::vector<int>({1, 1}));
  EXPECT_EQ(ring.WriteOffset(), ring.ReadOffset());
  EXPECT_EQ(ring.Count(), 3);
  std::uint8_t* pointer = nullptr;
  std::int32_t room = -1;
  ring.GetWritable(pointer, room);
  EXPECT_EQ(room, 0);  // full: nothing may be written over them
  EXPECT_EQ(TakeOne(ring), m1);
  EXPECT_EQ(TakeOne(ring), m2);
  EXPECT_EQ(TakeOne(ring), m3);
  ring.GetWritable(pointer, room);
  EXPECT_EQ(room, 5000);
}

TEST(ITZRecvRing, RefusesMoreBytesThanItOffered) {
  ITZRecvRing ring;
  ASSERT_TRUE(ring.Init(240000, 0));
  EXPECT_EQ(ring.Append(1), 0);  // nothing offered yet
  std::uint8_t* pointer = nullptr;
  std::int32_t room = 0;
  ring.GetWritable(pointer, room);
  EXPECT_EQ(room, 240000);
  EXPECT_EQ(ring.Append(room + 1), 0);
  EXPECT_EQ(ring.Append(-1), 0);
  EXPECT_EQ(ring.WriteOffset(), 0);
}

TEST(ITZRecvRing, PopWithoutPeekAndResetLeaveNothingBehind) {
  ITZRecvRing ring;
  ASSERT_TRUE(ring.Init(240000, 0));
  Receive(ring, Message(10, 1));
  ring.Pop();
  EXPECT_EQ(ring.Count(), 1);
  ring.Reset();
  EXPECT_EQ(ring.Count(), 0);
  EXPECT_EQ(ring.Peek(), nullptr);
  EXPECT_EQ(ring.WriteOffset(), 0);
}

TEST(ITZRecvRing, SmallSizesAreRaisedAboveTheLargestMessage) {
  ITZRecvRing ring;
  ASSERT_TRUE(ring.Init(1000, 0));
  EXPECT_EQ(ring.Size(), ITZRecvRing::kSpareSize);
}

}  // namespace
