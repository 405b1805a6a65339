#include "net/ITZSendScrambler.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "net/cltMsg.h"
#include "net/tests/server/ServerFrameDecoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Encode(ITZSendScrambler& scrambler, const Bytes& message) {
  Bytes out(message.size(), 0xEE);
  const std::size_t n = scrambler.Encode(message.data(), message.size(), out.data(), out.size());
  EXPECT_EQ(n, message.size());
  return out;
}

TEST(ITZSendScrambler, EncodesAKnownMessage) {
  // Seeds 5 and 9 advance to 6 and 10 before the message; the check byte is
  // 6 + 0x20 (the last plain byte); number and payload are chained.
  ITZSendScrambler scrambler;
  scrambler.SetSeeds(5, 9);
  const Bytes plain = {0x07, 0x00, 0x99, 0x02, 0x01, 0x10, 0x20};
  EXPECT_EQ(Encode(scrambler, plain), Bytes({0x07, 0x00, 0x26, 0x0E, 0x11, 0x22, 0x52}));
  EXPECT_EQ(scrambler.CounterA(), 6);
  EXPECT_EQ(scrambler.CounterB(), 10);
}

TEST(ITZSendScrambler, EmptyPayloadScramblesNumberAndChecksItsHighByte) {
  ITZSendScrambler scrambler;
  scrambler.SetSeeds(0x40, 0x80);
  const cltMsg message(0x0312, 0, nullptr);
  Bytes out(cltMsg::kCapacity);
  ASSERT_EQ(scrambler.Encode(message, out.data(), out.size()), 5u);
  EXPECT_EQ(out[0], 5);
  EXPECT_EQ(out[1], 0);
  EXPECT_EQ(out[2], static_cast<std::uint8_t>(0x41 + 0x03));
  // R = 0x41, S = 0x81: byte 3 = S + (R ^ 0x12); byte 4 chains on.
  const std::uint8_t x3 = 0x41 ^ 0x12;
  EXPECT_EQ(out[3], static_cast<std::uint8_t>(0x81 + x3));
  EXPECT_EQ(out[4], static_cast<std::uint8_t>(0x81 + 0x12 + (x3 ^ 0x03)));
}

TEST(ITZSendScrambler, ShortMessagesPassPlainButAdvanceTheCounters) {
  ITZSendScrambler scrambler;
  scrambler.SetSeeds(1, 2);
  const Bytes plain = {0x03, 0x00, 0x7A};
  EXPECT_EQ(Encode(scrambler, plain), plain);
  EXPECT_EQ(scrambler.CounterA(), 2);
  EXPECT_EQ(scrambler.CounterB(), 3);
}

TEST(ITZSendScrambler, CountersWrapAndRepeatedMessagesDiffer) {
  ITZSendScrambler scrambler;
  scrambler.SetSeeds(255, 254);
  cltMsg message;
  message.InitWithInt(100, 12345);
  Bytes first(cltMsg::kCapacity), second(cltMsg::kCapacity);
  ASSERT_EQ(scrambler.Encode(message, first.data(), first.size()), 9u);
  EXPECT_EQ(scrambler.CounterA(), 0);
  EXPECT_EQ(scrambler.CounterB(), 255);
  ASSERT_EQ(scrambler.Encode(message, second.data(), second.size()), 9u);
  EXPECT_EQ(scrambler.CounterB(), 0);
  first.resize(9);
  second.resize(9);
  EXPECT_NE(first, second);
}

TEST(ITZSendScrambler, ThePeerWithTheSameCountersRecoversEveryMessage) {
  std::mt19937 random(1234);
  ITZSendScrambler scrambler;
  nettest::ServerFrameDecoder decoder;
  scrambler.SetSeeds(200, 17);
  decoder.SetSeeds(200, 17);
  Bytes out(cltMsg::kCapacity);
  for (int i = 0; i < 600; ++i) {  // the counters pass 255 twice
    const std::size_t size = i == 0 ? 19999 : random() % 300;
    Bytes payload(size);
    for (auto& b : payload) b = static_cast<std::uint8_t>(random());
    const auto number = static_cast<std::uint16_t>(random());
    const cltMsg message(number, static_cast<std::int32_t>(size), payload.data());
    const std::size_t n = scrambler.Encode(message, out.data(), out.size());
    ASSERT_EQ(n, size + 5);
    const nettest::DecodedMessage decoded = decoder.Decode(out.data(), n);
    ASSERT_EQ(decoded.number, number) << i;
    ASSERT_EQ(decoded.payload, payload) << i;
    ASSERT_TRUE(decoded.checkByteOk) << i;
  }
}

TEST(ITZSendScrambler, NeverWritesPastTheOutputNorReadsPastTheMessage) {
  ITZSendScrambler scrambler;
  scrambler.SetSeeds(10, 20);
  const Bytes plain = {0x09, 0x00, 0x00, 0x05, 0x00, 1, 2, 3, 4};
  struct Case {
    std::size_t available;
    std::size_t outSize;
  };
  const Case refused[] = {{9, 8}, {8, 9}, {1, 9}, {9, 0}};
  for (const Case& c : refused) {
    Bytes out(16, 0xEE);
    EXPECT_EQ(scrambler.Encode(plain.data(), c.available, out.data(), c.outSize), 0u);
    EXPECT_EQ(out, Bytes(16, 0xEE));
    // A refused message leaves the counters where they were.
    EXPECT_EQ(scrambler.CounterA(), 10);
    EXPECT_EQ(scrambler.CounterB(), 20);
  }
  const cltMsg invalid;
  Bytes out(cltMsg::kCapacity, 0xEE);
  EXPECT_EQ(scrambler.Encode(invalid, out.data(), out.size()), 0u);
  EXPECT_EQ(scrambler.CounterA(), 10);
}

}  // namespace
